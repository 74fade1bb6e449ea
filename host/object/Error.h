// Errors for the person: a catalog key with its parameters. The key "<key>.Advice", when there is one, says what to do.
#pragma once

#include "object/Strings.h"

#include <vector>

enum class VEKErrorType { Error = 0, Warning = 4 };

class VEKError {
public:
    VEKError(VEKString key, VEKString catalog) : _key(std::move(key)), _catalog(std::move(catalog)) {}

    const VEKString& GetKey() const { return _key; }
    VEKErrorType GetType() const { return _type; }
    void SetInformationOnErrorType(VEKErrorType type) { _type = type; }
    void SetNLSDiagnosticParams(std::vector<std::string> parameters) { _diagnosticParameters = std::move(parameters); }
    void SetNLSAdviceParams(std::vector<std::string> parameters) { _adviceParameters = std::move(parameters); }

    VEKUnicodeString GetNLSDiagnostic() const;
    /// The diagnostic followed by the advice.
    VEKUnicodeString GetNLSMessage() const;

private:
    VEKString _key;
    VEKString _catalog;
    VEKErrorType _type = VEKErrorType::Error;
    std::vector<std::string> _diagnosticParameters;
    std::vector<std::string> _adviceParameters;
};

struct VEKGuiInputError : VEKError {
    explicit VEKGuiInputError(VEKString key) : VEKError(std::move(key), "VEKGuiInputError") {}
};

struct VEKGuiInternalError : VEKError {
    explicit VEKGuiInternalError(VEKString key) : VEKError(std::move(key), "VEKGuiInternalError") {}
};
