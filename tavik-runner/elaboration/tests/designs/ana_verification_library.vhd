-- Verification-library code as such packages are written: a name store and an alert and log structure
-- of protected types holding access values, text utilities with overloads, and a random package of a
-- protected type over MATH_REAL's UNIFORM; a test bench calling them through their many overloads.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use std.textio.all;

package NamePkg is
  type NamePType is protected
    procedure Set(NameIn : String);
    impure function Get(DefaultName : string := "") return string;
    impure function GetOpt return string;
    impure function IsSet return boolean;
    procedure Clear;
    procedure Deallocate;
  end protected NamePType;
end package NamePkg;

package body NamePkg is
  type NamePType is protected body
    variable NamePtr : line;
    procedure Set(NameIn : String) is
    begin
      deallocate(NamePtr);
      NamePtr := new string'(NameIn);
    end procedure Set;
    impure function Get(DefaultName : string := "") return string is
    begin
      if NamePtr = NULL then
        return DefaultName;
      else
        return NamePtr.all;
      end if;
    end function Get;
    impure function GetOpt return string is
    begin
      if NamePtr = NULL then
        return NUL & "";
      else
        return NamePtr.all;
      end if;
    end function GetOpt;
    impure function IsSet return boolean is
    begin
      return NamePtr /= NULL;
    end function IsSet;
    procedure Clear is
    begin
      deallocate(NamePtr);
    end procedure Clear;
    procedure Deallocate is
    begin
      Clear;
    end procedure Deallocate;
  end protected body NamePType;
end package body NamePkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package TextUtilPkg is
  function IsUpper(constant Char : character) return boolean;
  function IsLower(constant Char : character) return boolean;
  function to_lower(constant Char : character) return character;
  function to_lower(constant Str : string) return string;
  function IsHex(constant Char : character) return boolean;
  function IsNumber(constant Char : character) return boolean;
  function IsNumber(Name : string) return boolean;
  procedure SkipWhiteSpace(variable L : inout line; variable Empty : out boolean);
  procedure SkipWhiteSpace(variable L : inout line);
  procedure ReadHexToken(variable L : inout line; variable Result : out std_logic_vector; variable StrLen : out integer);
  procedure ReadBinaryToken(variable L : inout line; variable Result : out std_logic_vector; variable StrLen : out integer);
  function IfElse(Expr : boolean; A, B : string) return string;
  function IfElse(Expr : boolean; A, B : integer) return integer;
  function IfElse(Expr : boolean; A, B : std_logic_vector) return std_logic_vector;
end TextUtilPkg;

package body TextUtilPkg is
  function IsUpper(constant Char : character) return boolean is
  begin
    return Char >= 'A' and Char <= 'Z';
  end function IsUpper;
  function IsLower(constant Char : character) return boolean is
  begin
    return Char >= 'a' and Char <= 'z';
  end function IsLower;
  function to_lower(constant Char : character) return character is
  begin
    if IsUpper(Char) then
      return character'val(character'pos(Char) + character'pos('a') - character'pos('A'));
    else
      return Char;
    end if;
  end function to_lower;
  function to_lower(constant Str : string) return string is
    variable result : string(Str'range);
  begin
    for i in Str'range loop
      result(i) := to_lower(Str(i));
    end loop;
    return result;
  end function to_lower;
  function IsHex(constant Char : character) return boolean is
  begin
    case Char is
      when '0' to '9' | 'a' to 'f' | 'A' to 'F' => return TRUE;
      when others => return FALSE;
    end case;
  end function IsHex;
  function IsNumber(constant Char : character) return boolean is
  begin
    return Char >= '0' and Char <= '9';
  end function IsNumber;
  function IsNumber(Name : string) return boolean is
  begin
    for i in Name'range loop
      if not IsNumber(Name(i)) then
        return FALSE;
      end if;
    end loop;
    return TRUE;
  end function IsNumber;
  procedure SkipWhiteSpace(variable L : inout line; variable Empty : out boolean) is
    variable Valid : boolean;
    variable Char : character;
    constant NBSP : character := character'val(160);
  begin
    Empty := TRUE;
    WhiteSpLoop : while L /= null and L.all'length > 0 loop
      if (L.all(L'left) = ' ' or L.all(L'left) = NBSP or L.all(L'left) = HT) then
        read(L, Char, Valid);
        exit when not Valid;
      else
        Empty := FALSE;
        return;
      end if;
    end loop WhiteSpLoop;
  end procedure SkipWhiteSpace;
  procedure SkipWhiteSpace(variable L : inout line) is
    variable Empty : boolean;
  begin
    SkipWhiteSpace(L, Empty);
  end procedure SkipWhiteSpace;
  procedure ReadHexToken(variable L : inout line; variable Result : out std_logic_vector; variable StrLen : out integer) is
    constant NumHexChars : integer := (Result'length + 3) / 4;
    constant ResultNormLen : integer := NumHexChars * 4;
    variable NextChar : character;
    variable CharCount : integer;
    variable ReturnVal : std_logic_vector(ResultNormLen - 1 downto 0);
    variable ReadVal : std_logic_vector(3 downto 0);
    variable ReadValid : boolean;
    variable Tmp : line;
  begin
    ReturnVal := (others => '0');
    CharCount := 0;
    ReadLoop : while L /= null loop
      read(L, NextChar, ReadValid);
      exit ReadLoop when not ReadValid;
      Tmp := new string'(1 => NextChar);
      if IsHex(NextChar) or NextChar = 'X' or NextChar = 'Z' then
        hread(Tmp, ReadVal, ReadValid);
        ReturnVal := ReturnVal(ResultNormLen - 5 downto 0) & ReadVal;
        CharCount := CharCount + 1;
      elsif NextChar /= '_' then
        exit ReadLoop;
      end if;
    end loop ReadLoop;
    Result := ReturnVal(Result'length - 1 downto 0);
    StrLen := CharCount;
  end procedure ReadHexToken;
  procedure ReadBinaryToken(variable L : inout line; variable Result : out std_logic_vector; variable StrLen : out integer) is
    variable NextChar : character;
    variable CharCount : integer;
    variable ReadVal : std_logic;
    variable ReturnVal : std_logic_vector(Result'length - 1 downto 0);
    variable ReadValid : boolean;
    variable Tmp : line;
  begin
    ReturnVal := (others => '0');
    CharCount := 0;
    ReadLoop : while L /= null loop
      read(L, NextChar, ReadValid);
      exit ReadLoop when not ReadValid;
      Tmp := new string'(1 => NextChar);
      case NextChar is
        when '0' | '1' | 'X' | 'Z' | 'L' | 'H' | 'W' | 'U' | '-' =>
          read(Tmp, ReadVal, ReadValid);
          ReturnVal := ReturnVal(ReturnVal'left - 1 downto 0) & ReadVal;
          CharCount := CharCount + 1;
        when '_' => next ReadLoop;
        when others => exit ReadLoop;
      end case;
    end loop ReadLoop;
    Result := ReturnVal;
    StrLen := CharCount;
  end procedure ReadBinaryToken;
  function IfElse(Expr : boolean; A, B : string) return string is
  begin
    if Expr then return A; else return B; end if;
  end function IfElse;
  function IfElse(Expr : boolean; A, B : integer) return integer is
  begin
    if Expr then return A; else return B; end if;
  end function IfElse;
  function IfElse(Expr : boolean; A, B : std_logic_vector) return std_logic_vector is
  begin
    if Expr then return A; else return B; end if;
  end function IfElse;
end package body TextUtilPkg;

library ieee;
use ieee.std_logic_1164.all;
use std.textio.all;
use work.NamePkg.all;
use work.TextUtilPkg.all;
package AlertLogPkg is
  subtype AlertLogIDType is integer;
  type AlertType is (FAILURE, ERROR, WARNING);
  subtype AlertIndexType is AlertType range FAILURE to WARNING;
  type AlertCountType is array (AlertIndexType) of integer;
  type AlertEnableType is array (AlertIndexType) of boolean;
  type LogType is (ALWAYS, DEBUG, FINAL, INFO, PASSED);
  subtype LogIndexType is LogType range DEBUG to PASSED;
  type LogEnableType is array (LogIndexType) of boolean;
  constant ALERTLOG_BASE_ID : AlertLogIDType := 0;
  constant ALERT_DEFAULT_ID : AlertLogIDType := ALERTLOG_BASE_ID + 1;
  constant OSVVM_ALERTLOG_ID : AlertLogIDType := ALERTLOG_BASE_ID + 2;

  function "+"(l, r : AlertCountType) return AlertCountType;
  function "-"(l, r : AlertCountType) return AlertCountType;
  function "-"(r : AlertCountType) return AlertCountType;
  function SumAlertCount(AlertCount : AlertCountType) return integer;

  procedure Alert(AlertLogID : AlertLogIDType; Message : string; Level : AlertType := ERROR);
  procedure Alert(Message : string; Level : AlertType := ERROR);
  procedure AlertIf(AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR);
  procedure AlertIf(condition : boolean; Message : string; Level : AlertType := ERROR);
  impure function AlertIf(AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) return boolean;
  impure function AlertIf(condition : boolean; Message : string; Level : AlertType := ERROR) return boolean;
  procedure AffirmIf(AlertLogID : AlertLogIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string; Enable : boolean := FALSE);
  procedure AffirmIf(condition : boolean; ReceivedMessage, ExpectedMessage : string; Enable : boolean := FALSE);
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : std_logic_vector; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(Received, Expected : std_logic_vector; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : integer; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(Received, Expected : integer; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : string; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(Received, Expected : string; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(Received, Expected : time; Message : string := ""; Enable : boolean := FALSE);
  procedure AffirmIfEqual(Received, Expected : real; Message : string := ""; Enable : boolean := FALSE);
  procedure Log(AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE);
  procedure Log(Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE);
  impure function GetAlertLogID(Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID; CreateHierarchy : boolean := TRUE) return AlertLogIDType;
  impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType;
  impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return integer;
  procedure SetLogEnable(Level : LogType; Enable : boolean);
  procedure SetLogEnable(AlertLogID : AlertLogIDType; Level : LogType; Enable : boolean);
  procedure ReportAlerts(Name : string := ""; AlertCount : AlertCountType := (0, 0, 0));
  procedure SetAlertLogName(Name : string);
end AlertLogPkg;

package body AlertLogPkg is
  function "+"(l, r : AlertCountType) return AlertCountType is
    variable result : AlertCountType;
  begin
    result(FAILURE) := l(FAILURE) + r(FAILURE);
    result(ERROR) := l(ERROR) + r(ERROR);
    result(WARNING) := l(WARNING) + r(WARNING);
    return result;
  end function "+";
  function "-"(l, r : AlertCountType) return AlertCountType is
    variable result : AlertCountType;
  begin
    for i in AlertIndexType loop
      result(i) := l(i) - r(i);
    end loop;
    return result;
  end function "-";
  function "-"(r : AlertCountType) return AlertCountType is
  begin
    return (0, 0, 0) - r;
  end function "-";
  function SumAlertCount(AlertCount : AlertCountType) return integer is
  begin
    return AlertCount(FAILURE) + AlertCount(ERROR) + AlertCount(WARNING);
  end function SumAlertCount;

  type AlertLogStructPType is protected
    procedure alert(AlertLogID : AlertLogIDType; message : string; level : AlertType := ERROR);
    procedure log(AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE);
    impure function FindAlertLogID(Name : string; ParentID : AlertLogIDType) return AlertLogIDType;
    impure function GetAlertLogID(Name : string; ParentID : AlertLogIDType; CreateHierarchy : boolean) return AlertLogIDType;
    impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType;
    procedure SetLogEnable(AlertLogID : AlertLogIDType; Level : LogType; Enable : boolean);
    impure function IsLogEnabled(AlertLogID : AlertLogIDType; Level : LogType) return boolean;
    procedure SetAlertLogName(Name : string);
    impure function GetAlertLogName(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return string;
    procedure ReportAlerts(Name : string; AlertCount : AlertCountType);
  end protected AlertLogStructPType;

  type AlertLogStructPType is protected body
    type AlertLogRecType is record
      Name : Line;
      ParentID : AlertLogIDType;
      AlertCount : AlertCountType;
      AlertEnabled : AlertEnableType;
      LogEnabled : LogEnableType;
    end record AlertLogRecType;
    type AlertLogRecPtrType is access AlertLogRecType;
    type AlertLogArrayType is array (AlertLogIDType range <>) of AlertLogRecPtrType;
    type AlertLogArrayPtrType is access AlertLogArrayType;
    variable AlertLogPtr : AlertLogArrayPtrType;
    variable NumAlertLogIDsVar : AlertLogIDType := 0;
    variable NumAllocatedAlertLogIDsVar : AlertLogIDType := 0;
    variable AlertLogName : NamePType;

    procedure NewAlertLogRec(AlertLogID : AlertLogIDType; Name : string; ParentID : AlertLogIDType) is
    begin
      AlertLogPtr(AlertLogID) := new AlertLogRecType;
      AlertLogPtr(AlertLogID).Name := new string'(NAME);
      AlertLogPtr(AlertLogID).ParentID := ParentID;
      AlertLogPtr(AlertLogID).AlertCount := (0, 0, 0);
      AlertLogPtr(AlertLogID).AlertEnabled := (TRUE, TRUE, TRUE);
      AlertLogPtr(AlertLogID).LogEnabled := (others => FALSE);
    end procedure NewAlertLogRec;

    procedure GrowAlertStructure(NewNumAlertLogIDs : AlertLogIDType) is
      variable oldAlertLogPtr : AlertLogArrayPtrType;
    begin
      if AlertLogPtr = NULL then
        AlertLogPtr := new AlertLogArrayType(ALERTLOG_BASE_ID to NewNumAlertLogIDs);
        NewAlertLogRec(ALERTLOG_BASE_ID, "AlertLogTop", ALERTLOG_BASE_ID);
      else
        oldAlertLogPtr := AlertLogPtr;
        AlertLogPtr := new AlertLogArrayType(ALERTLOG_BASE_ID to NewNumAlertLogIDs);
        AlertLogPtr(ALERTLOG_BASE_ID to NumAllocatedAlertLogIDsVar) := oldAlertLogPtr(ALERTLOG_BASE_ID to NumAllocatedAlertLogIDsVar);
        deallocate(oldAlertLogPtr);
      end if;
      NumAllocatedAlertLogIDsVar := NewNumAlertLogIDs;
    end procedure GrowAlertStructure;

    impure function VerifyID(AlertLogID : AlertLogIDType) return AlertLogIDType is
    begin
      if AlertLogPtr = NULL then
        GrowAlertStructure(16);
      end if;
      if AlertLogID < ALERTLOG_BASE_ID or AlertLogID > NumAlertLogIDsVar then
        return ALERT_DEFAULT_ID;
      end if;
      return AlertLogID;
    end function VerifyID;

    procedure alert(AlertLogID : AlertLogIDType; message : string; level : AlertType := ERROR) is
      variable buf : line;
      constant id : AlertLogIDType := VerifyID(AlertLogID);
    begin
      if AlertLogPtr(id).AlertEnabled(level) then
        write(buf, "%% Alert " & to_lower(AlertType'image(level)) & "   " & AlertLogPtr(id).Name.all & ":  " & message);
        write(buf, " at " & to_string(NOW, 1 ns));
        writeline(output, buf);
        AlertLogPtr(id).AlertCount(level) := AlertLogPtr(id).AlertCount(level) + 1;
      end if;
    end procedure alert;

    procedure log(AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE) is
      variable buf : line;
      constant id : AlertLogIDType := VerifyID(AlertLogID);
    begin
      if Level = ALWAYS or Enable or IsLogEnabled(id, Level) then
        write(buf, "%% Log   " & LogType'image(Level) & "  in " & AlertLogPtr(id).Name.all & ", " & Message);
        swrite(buf, " at ");
        write(buf, NOW, RIGHT, 12);
        writeline(output, buf);
      end if;
    end procedure log;

    impure function FindAlertLogID(Name : string; ParentID : AlertLogIDType) return AlertLogIDType is
    begin
      if AlertLogPtr = NULL then
        return -1;
      end if;
      for i in ALERTLOG_BASE_ID to NumAlertLogIDsVar loop
        if AlertLogPtr(i) /= NULL and Name = AlertLogPtr(i).Name.all and AlertLogPtr(i).ParentID = ParentID then
          return i;
        end if;
      end loop;
      return -1;
    end function FindAlertLogID;

    impure function GetAlertLogID(Name : string; ParentID : AlertLogIDType; CreateHierarchy : boolean) return AlertLogIDType is
      variable ResultID : AlertLogIDType;
    begin
      ResultID := FindAlertLogID(Name, ParentID);
      if ResultID /= -1 then
        return ResultID;
      end if;
      if AlertLogPtr = NULL then
        GrowAlertStructure(16);
      end if;
      if NumAlertLogIDsVar + 1 > NumAllocatedAlertLogIDsVar then
        GrowAlertStructure(NumAllocatedAlertLogIDsVar * 2);
      end if;
      NumAlertLogIDsVar := NumAlertLogIDsVar + 1;
      NewAlertLogRec(NumAlertLogIDsVar, Name, ParentID);
      return NumAlertLogIDsVar;
    end function GetAlertLogID;

    impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType is
      variable total : AlertCountType := (others => 0);
    begin
      if AlertLogPtr = NULL then return total; end if;
      for i in ALERTLOG_BASE_ID to NumAlertLogIDsVar loop
        if AlertLogPtr(i) /= NULL and (i = AlertLogID or AlertLogID = ALERTLOG_BASE_ID) then
          total := total + AlertLogPtr(i).AlertCount;
        end if;
      end loop;
      return total;
    end function GetAlertCount;

    procedure SetLogEnable(AlertLogID : AlertLogIDType; Level : LogType; Enable : boolean) is
      constant id : AlertLogIDType := VerifyID(AlertLogID);
    begin
      if Level /= ALWAYS then
        AlertLogPtr(id).LogEnabled(Level) := Enable;
      end if;
    end procedure SetLogEnable;

    impure function IsLogEnabled(AlertLogID : AlertLogIDType; Level : LogType) return boolean is
    begin
      if Level = ALWAYS then
        return TRUE;
      end if;
      return AlertLogPtr(AlertLogID).LogEnabled(Level);
    end function IsLogEnabled;

    procedure SetAlertLogName(Name : string) is
    begin
      AlertLogName.Set(Name);
    end procedure SetAlertLogName;

    impure function GetAlertLogName(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return string is
    begin
      if AlertLogID = ALERTLOG_BASE_ID then
        return AlertLogName.Get("AlertLogTop");
      end if;
      return AlertLogPtr(AlertLogID).Name.all;
    end function GetAlertLogName;

    procedure ReportAlerts(Name : string; AlertCount : AlertCountType) is
      variable buf : line;
      variable total : AlertCountType;
    begin
      total := GetAlertCount + AlertCount;
      if SumAlertCount(total) = 0 then
        write(buf, "%% DONE  PASSED  " & IfElse(Name'length > 0, Name, GetAlertLogName));
      else
        write(buf, "%% DONE  FAILED  " & IfElse(Name'length > 0, Name, GetAlertLogName) &
          "  Total Error(s) = " & to_string(SumAlertCount(total)) &
          "  Failures: " & to_string(total(FAILURE)) & "  Errors: " & to_string(total(ERROR)) &
          "  Warnings: " & to_string(total(WARNING)));
      end if;
      write(buf, "  at " & to_string(NOW, 1 ns));
      writeline(output, buf);
    end procedure ReportAlerts;
  end protected body AlertLogStructPType;

  shared variable AlertLogStruct : AlertLogStructPType;

  procedure Alert(AlertLogID : AlertLogIDType; Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(AlertLogID, Message, Level);
  end procedure Alert;
  procedure Alert(Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(ALERT_DEFAULT_ID, Message, Level);
  end procedure Alert;
  procedure AlertIf(AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    if condition then
      AlertLogStruct.Alert(AlertLogID, Message, Level);
    end if;
  end procedure AlertIf;
  procedure AlertIf(condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    AlertIf(ALERT_DEFAULT_ID, condition, Message, Level);
  end procedure AlertIf;
  impure function AlertIf(AlertLogID : AlertLogIDType; condition : boolean; Message : string; Level : AlertType := ERROR) return boolean is
  begin
    AlertIf(AlertLogID, condition, Message, Level);
    return condition;
  end function AlertIf;
  impure function AlertIf(condition : boolean; Message : string; Level : AlertType := ERROR) return boolean is
  begin
    AlertIf(ALERT_DEFAULT_ID, condition, Message, Level);
    return condition;
  end function AlertIf;
  procedure AffirmIf(AlertLogID : AlertLogIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string; Enable : boolean := FALSE) is
  begin
    if condition then
      Log(AlertLogID, ReceivedMessage & " " & ExpectedMessage, PASSED, Enable);
    else
      Alert(AlertLogID, ReceivedMessage & " " & ExpectedMessage, ERROR);
    end if;
  end procedure AffirmIf;
  procedure AffirmIf(condition : boolean; ReceivedMessage, ExpectedMessage : string; Enable : boolean := FALSE) is
  begin
    AffirmIf(ALERT_DEFAULT_ID, condition, ReceivedMessage, ExpectedMessage, Enable);
  end procedure AffirmIf;
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : std_logic_vector; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIf(AlertLogID, ?? (Received ?= Expected), Message & " Received : " & to_hstring(Received), "?= Expected : " & to_hstring(Expected), Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(Received, Expected : std_logic_vector; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIfEqual(ALERT_DEFAULT_ID, Received, Expected, Message, Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : integer; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIf(AlertLogID, Received = Expected, Message & " Received : " & to_string(Received), "= Expected : " & to_string(Expected), Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(Received, Expected : integer; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIfEqual(ALERT_DEFAULT_ID, Received, Expected, Message, Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(AlertLogID : AlertLogIDType; Received, Expected : string; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIf(AlertLogID, Received = Expected, Message & " Received : " & Received, "= Expected : " & Expected, Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(Received, Expected : string; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIfEqual(ALERT_DEFAULT_ID, Received, Expected, Message, Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(Received, Expected : time; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIf(ALERT_DEFAULT_ID, Received = Expected, Message & " Received : " & to_string(Received), "= Expected : " & to_string(Expected), Enable);
  end procedure AffirmIfEqual;
  procedure AffirmIfEqual(Received, Expected : real; Message : string := ""; Enable : boolean := FALSE) is
  begin
    AffirmIf(ALERT_DEFAULT_ID, Received = Expected, Message & " Received : " & to_string(Received, 4), "= Expected : " & to_string(Expected, "%.4f"), Enable);
  end procedure AffirmIfEqual;
  procedure Log(AlertLogID : AlertLogIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE) is
  begin
    AlertLogStruct.Log(AlertLogID, Message, Level, Enable);
  end procedure Log;
  procedure Log(Message : string; Level : LogType := ALWAYS; Enable : boolean := FALSE) is
  begin
    AlertLogStruct.Log(ALERT_DEFAULT_ID, Message, Level, Enable);
  end procedure Log;
  impure function GetAlertLogID(Name : string; ParentID : AlertLogIDType := ALERTLOG_BASE_ID; CreateHierarchy : boolean := TRUE) return AlertLogIDType is
  begin
    return AlertLogStruct.GetAlertLogID(Name, ParentID, CreateHierarchy);
  end function GetAlertLogID;
  impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return AlertCountType is
  begin
    return AlertLogStruct.GetAlertCount(AlertLogID);
  end function GetAlertCount;
  impure function GetAlertCount(AlertLogID : AlertLogIDType := ALERTLOG_BASE_ID) return integer is
  begin
    return SumAlertCount(AlertLogStruct.GetAlertCount(AlertLogID));
  end function GetAlertCount;
  procedure SetLogEnable(Level : LogType; Enable : boolean) is
  begin
    AlertLogStruct.SetLogEnable(ALERTLOG_BASE_ID, Level, Enable);
  end procedure SetLogEnable;
  procedure SetLogEnable(AlertLogID : AlertLogIDType; Level : LogType; Enable : boolean) is
  begin
    AlertLogStruct.SetLogEnable(AlertLogID, Level, Enable);
  end procedure SetLogEnable;
  procedure ReportAlerts(Name : string := ""; AlertCount : AlertCountType := (0, 0, 0)) is
  begin
    AlertLogStruct.ReportAlerts(Name, AlertCount);
  end procedure ReportAlerts;
  procedure SetAlertLogName(Name : string) is
  begin
    AlertLogStruct.SetAlertLogName(Name);
  end procedure SetAlertLogName;
end package body AlertLogPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;
use work.AlertLogPkg.all;
package RandomPkg is
  type RandomDistType is (NONE, UNIFORM, FAVOR_SMALL, FAVOR_BIG, NORMAL, POISSON);
  type RandomParmType is record
    Distribution : RandomDistType;
    Mean : real;
    StdDeviation : real;
  end record;
  type RandomSeedType is array (1 to 2) of integer;
  function GenRandSeed(IV : integer_vector) return RandomSeedType;
  function GenRandSeed(I : integer) return RandomSeedType;
  function GenRandSeed(S : string) return RandomSeedType;
  type RandomPType is protected
    procedure InitSeed(S : string);
    procedure InitSeed(I : integer);
    procedure SetSeed(RandomSeedIn : RandomSeedType);
    impure function GetSeed return RandomSeedType;
    procedure SetRandomParm(Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0);
    impure function Uniform(Min, Max : real) return real;
    impure function Uniform(Min, Max : integer) return integer;
    impure function RandInt(Min, Max : integer) return integer;
    impure function RandInt(Min, Max : integer; Exclude : integer_vector) return integer;
    impure function RandInt(A : integer_vector) return integer;
    impure function RandReal(Min, Max : real) return real;
    impure function RandSlv(Min, Max, Size : natural) return std_logic_vector;
    impure function RandUnsigned(Min, Max, Size : natural) return unsigned;
    impure function RandSigned(Min, Max : integer; Size : natural) return signed;
    impure function RandSlv(Size : natural) return std_logic_vector;
    impure function RandBool return boolean;
    impure function RandSl return std_logic;
    impure function RandTime(Min, Max : time; Unit : time := ns) return time;
  end protected RandomPType;
end RandomPkg;

package body RandomPkg is
  function GenRandSeed(IV : integer_vector) return RandomSeedType is
    constant iIV : integer_vector(1 to IV'length) := IV;
    variable Seed1, Seed2 : integer;
    constant SEED1_MAX : integer := 2147483562;
    constant SEED2_MAX : integer := 2147483398;
  begin
    if iIV'length <= 0 then
      return (1, 1);
    elsif iIV'length = 1 then
      Seed1 := iIV(1) mod SEED1_MAX;
      Seed2 := (iIV(1) / SEED1_MAX) mod SEED2_MAX;
    else
      Seed1 := iIV(1) mod SEED1_MAX;
      Seed2 := iIV(2) mod SEED2_MAX;
    end if;
    return (1 + Seed1, 1 + Seed2);
  end function GenRandSeed;
  function GenRandSeed(I : integer) return RandomSeedType is
  begin
    return GenRandSeed(integer_vector'(1 => I));
  end function GenRandSeed;
  function GenRandSeed(S : string) return RandomSeedType is
    constant LEN : integer := S'length;
    constant HALFLEN : integer := LEN / 2;
    alias revS : string(LEN downto 1) is S;
    variable result : integer_vector(1 to 2);
    variable temp : integer := 0;
  begin
    for i in 1 to HALFLEN loop
      temp := (temp + character'pos(revS(i))) mod (integer'right - 2 ** 8);
    end loop;
    result(2) := temp;
    temp := 0;
    for i in HALFLEN + 1 to LEN loop
      temp := (temp + character'pos(revS(i))) mod (integer'right - 2 ** 8);
    end loop;
    result(1) := temp;
    return GenRandSeed(result);
  end function GenRandSeed;

  type RandomPType is protected body
    variable RandomSeed : RandomSeedType := GenRandSeed(integer_vector'(1, 7));
    variable RandomParm : RandomParmType := (UNIFORM, 0.0, 0.0);

    procedure InitSeed(S : string) is
    begin
      RandomSeed := GenRandSeed(S);
    end procedure InitSeed;
    procedure InitSeed(I : integer) is
    begin
      RandomSeed := GenRandSeed(I);
    end procedure InitSeed;
    procedure SetSeed(RandomSeedIn : RandomSeedType) is
    begin
      RandomSeed := RandomSeedIn;
    end procedure SetSeed;
    impure function GetSeed return RandomSeedType is
    begin
      return RandomSeed;
    end function GetSeed;
    procedure SetRandomParm(Distribution : RandomDistType; Mean : real := 0.0; Deviation : real := 0.0) is
    begin
      RandomParm := RandomParmType'(Distribution, Mean, Deviation);
    end procedure SetRandomParm;
    impure function LocalUniform return real is
      variable rRandom : real;
    begin
      uniform(RandomSeed(1), RandomSeed(2), rRandom);
      return rRandom;
    end function LocalUniform;
    impure function Uniform(Min, Max : real) return real is
    begin
      return LocalUniform * (Max - Min) + Min;
    end function Uniform;
    impure function Uniform(Min, Max : integer) return integer is
    begin
      return integer(trunc(LocalUniform * real(Max - Min + 1))) + Min;
    end function Uniform;
    impure function RandInt(Min, Max : integer) return integer is
    begin
      return Uniform(Min, Max);
    end function RandInt;
    impure function RandInt(Min, Max : integer; Exclude : integer_vector) return integer is
      variable r : integer;
    begin
      loop
        r := Uniform(Min, Max);
        for i in Exclude'range loop
          next when Exclude(i) /= r;
        end loop;
        return r;
      end loop;
    end function RandInt;
    impure function RandInt(A : integer_vector) return integer is
      alias normA : integer_vector(1 to A'length) is A;
    begin
      return normA(Uniform(1, A'length));
    end function RandInt;
    impure function RandReal(Min, Max : real) return real is
    begin
      return Uniform(Min, Max);
    end function RandReal;
    impure function RandSlv(Min, Max, Size : natural) return std_logic_vector is
    begin
      return std_logic_vector(to_unsigned(RandInt(Min, Max), Size));
    end function RandSlv;
    impure function RandUnsigned(Min, Max, Size : natural) return unsigned is
    begin
      return to_unsigned(RandInt(Min, Max), Size);
    end function RandUnsigned;
    impure function RandSigned(Min, Max : integer; Size : natural) return signed is
    begin
      return to_signed(RandInt(Min, Max), Size);
    end function RandSigned;
    impure function RandSlv(Size : natural) return std_logic_vector is
      variable result : std_logic_vector(Size downto 1);
    begin
      for i in result'range loop
        result(i) := RandSl;
      end loop;
      return result;
    end function RandSlv;
    impure function RandBool return boolean is
    begin
      return RandInt(0, 1) = 1;
    end function RandBool;
    impure function RandSl return std_logic is
    begin
      return std_logic'val(RandInt(2, 3));
    end function RandSl;
    impure function RandTime(Min, Max : time; Unit : time := ns) return time is
      variable IntVal : integer;
    begin
      IntVal := RandInt(Min / Unit, Max / Unit);
      return Unit * IntVal;
    end function RandTime;
  end protected body RandomPType;
end RandomPkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.NamePkg.all;
use work.TextUtilPkg.all;
use work.AlertLogPkg.all;
use work.RandomPkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_logic := '0';
  signal cnt : unsigned(7 downto 0) := (others => '0');
  constant TB_ID : AlertLogIDType := GetAlertLogID("TB");
begin
  clk <= not clk after 5 ns when now < 100 ns;
  cnt <= cnt + 1 when rising_edge(clk);
  process
    variable rv : RandomPType;
    variable v : integer;
    variable slv : std_logic_vector(7 downto 0);
    variable t : time;
    variable id : AlertLogIDType;
  begin
    SetAlertLogName("osvvm_like");
    rv.InitSeed(rv'instance_name);
    id := GetAlertLogID("child", TB_ID);
    SetLogEnable(PASSED, TRUE);
    for i in 1 to 5 loop
      v := rv.RandInt(1, 10);
      AffirmIf(TB_ID, v >= 1 and v <= 10, "RandInt " & to_string(v), "in 1 to 10");
      slv := rv.RandSlv(0, 255, 8);
      t := rv.RandTime(1 ns, 10 ns);
      AffirmIf(id, t >= 1 ns, "time " & to_string(t), "");
    end loop;
    v := rv.RandInt((2, 4, 6));
    AffirmIfEqual(v mod 2, 0, "even");
    AffirmIfEqual(to_lower("ABC"), "abc");
    AffirmIfEqual(slv, slv, "self");
    AffirmIfEqual(1.5, 1.5);
    AlertIf(IsNumber("12a"), "not a number");
    wait until cnt = 5;
    AffirmIfEqual(std_logic_vector(cnt), "0000-101");
    Log("count " & to_string(GetAlertCount(integer'(0))), INFO, TRUE);
    ReportAlerts;
    std.env.stop;
  end process;
end;
