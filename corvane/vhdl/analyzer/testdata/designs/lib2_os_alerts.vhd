-- OSVVM-style alert/log package: alert levels as an enumeration, counts as an array indexed
-- by it, a protected structure behind overloaded Alert/AlertIf/AffirmIf/Log procedures with
-- defaults, and a small test bench using them.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

package os2_alert_pkg is
  type AlertType is (FAILURE, ERROR, WARNING);
  type LogType is (ALWAYS, DEBUG, FINAL, INFO, PASSED);
  type AlertCountType is array (AlertType range FAILURE to WARNING) of integer;
  subtype AlertIDType is integer;
  constant ALERTLOG_BASE_ID : AlertIDType := 0;

  type AlertLogStructPType is protected
    procedure SetAlertLogName (Name : string);
    impure function GetAlertLogName return string;
    impure function NewID (Name : string; ParentID : AlertIDType := ALERTLOG_BASE_ID) return AlertIDType;
    procedure Alert (AlertLogID : AlertIDType; Message : string; Level : AlertType := ERROR);
    procedure Log (AlertLogID : AlertIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := false);
    procedure SetLogEnable (Level : LogType; Enable : boolean);
    impure function GetAlertCount (AlertLogID : AlertIDType := ALERTLOG_BASE_ID) return AlertCountType;
    impure function GetAffirmCount return natural;
    procedure IncAffirmCount;
  end protected AlertLogStructPType;

  shared variable AlertLogStruct : AlertLogStructPType;

  procedure SetAlertLogName (Name : string);
  procedure Alert (AlertLogID : AlertIDType; Message : string; Level : AlertType := ERROR);
  procedure Alert (Message : string; Level : AlertType := ERROR);
  procedure AlertIf (AlertLogID : AlertIDType; condition : boolean; Message : string; Level : AlertType := ERROR);
  procedure AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR);
  impure function AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR) return boolean;
  procedure AlertIfNotEqual (AlertLogID : AlertIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR);
  procedure AlertIfNotEqual (L, R : integer; Message : string; Level : AlertType := ERROR);
  procedure AffirmIf (AlertLogID : AlertIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string := "");
  procedure AffirmIfEqual (AlertLogID : AlertIDType; Received, Expected : std_logic_vector; Message : string := "");
  procedure AffirmIfEqual (AlertLogID : AlertIDType; Received, Expected : integer; Message : string := "");
  procedure AffirmIfEqual (Received, Expected : boolean; Message : string := "");
  procedure Log (AlertLogID : AlertIDType; Message : string; Level : LogType := ALWAYS);
  procedure Log (Message : string; Level : LogType := ALWAYS);
  function "+" (L, R : AlertCountType) return AlertCountType;
  function SumAlertCount (Count : AlertCountType) return integer;
  impure function GetAlertCount (AlertLogID : AlertIDType := ALERTLOG_BASE_ID) return AlertCountType;
  procedure ReportAlerts (Name : string := ""; AlertLogID : AlertIDType := ALERTLOG_BASE_ID;
                          ExternalErrors : AlertCountType := (others => 0));
end package os2_alert_pkg;

package body os2_alert_pkg is
  type AlertLogStructPType is protected body
    type NameArrayType is array (natural range <>) of line;
    type CountArrayType is array (natural range <>) of AlertCountType;
    type LogEnableType is array (LogType) of boolean;
    variable Names     : NameArrayType(0 to 31);
    variable Counts    : CountArrayType(0 to 31) := (others => (others => 0));
    variable NumIDs    : natural := 1;
    variable Affirms   : natural := 0;
    variable LogEnable : LogEnableType := (ALWAYS => true, PASSED => true, others => false);

    procedure SetAlertLogName (Name : string) is
    begin
      deallocate(Names(ALERTLOG_BASE_ID));
      Names(ALERTLOG_BASE_ID) := new string'(Name);
    end procedure SetAlertLogName;

    impure function GetAlertLogName return string is
    begin
      if Names(ALERTLOG_BASE_ID) = null then
        return "AlertLogTop";
      end if;
      return Names(ALERTLOG_BASE_ID).all;
    end function GetAlertLogName;

    impure function NewID (Name : string; ParentID : AlertIDType := ALERTLOG_BASE_ID) return AlertIDType is
      variable id : AlertIDType;
    begin
      for i in 1 to NumIDs - 1 loop
        if Names(i).all = Name then
          return i;
        end if;
      end loop;
      id := NumIDs;
      Names(id) := new string'(Name);
      NumIDs := NumIDs + 1;
      return id;
    end function NewID;

    procedure Alert (AlertLogID : AlertIDType; Message : string; Level : AlertType := ERROR) is
      variable buf : line;
      variable id  : natural;
    begin
      id := AlertLogID when AlertLogID < NumIDs else ALERTLOG_BASE_ID;
      Counts(id)(Level) := Counts(id)(Level) + 1;
      write(buf, string'("%% Alert ") & AlertType'image(Level) & "   ");
      if Names(id) /= null then
        write(buf, Names(id).all & " ");
      end if;
      write(buf, Message);
      write(buf, string'(" at "));
      write(buf, now, right, 12, ns);
      writeline(output, buf);
    end procedure Alert;

    procedure Log (AlertLogID : AlertIDType; Message : string; Level : LogType := ALWAYS; Enable : boolean := false) is
      variable buf : line;
    begin
      if Enable or LogEnable(Level) then
        swrite(buf, "%% Log   " & LogType'image(Level) & " ");
        write(buf, Message & " at " & to_string(now, 1 ns));
        writeline(output, buf);
      end if;
    end procedure Log;

    procedure SetLogEnable (Level : LogType; Enable : boolean) is
    begin
      LogEnable(Level) := Enable;
    end procedure SetLogEnable;

    impure function GetAlertCount (AlertLogID : AlertIDType := ALERTLOG_BASE_ID) return AlertCountType is
      variable total : AlertCountType := (others => 0);
    begin
      if AlertLogID /= ALERTLOG_BASE_ID then
        return Counts(AlertLogID);
      end if;
      for i in 0 to NumIDs - 1 loop
        total := total + Counts(i);
      end loop;
      return total;
    end function GetAlertCount;

    impure function GetAffirmCount return natural is
    begin
      return Affirms;
    end function GetAffirmCount;

    procedure IncAffirmCount is
    begin
      Affirms := Affirms + 1;
    end procedure IncAffirmCount;
  end protected body AlertLogStructPType;

  function "+" (L, R : AlertCountType) return AlertCountType is
    variable Result : AlertCountType;
  begin
    for i in AlertType loop
      Result(i) := L(i) + R(i);
    end loop;
    return Result;
  end function "+";

  function SumAlertCount (Count : AlertCountType) return integer is
  begin
    return Count(FAILURE) + Count(ERROR) + Count(WARNING);
  end function SumAlertCount;

  procedure SetAlertLogName (Name : string) is
  begin
    AlertLogStruct.SetAlertLogName(Name);
  end procedure;

  procedure Alert (AlertLogID : AlertIDType; Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(AlertLogID, Message, Level);
  end procedure;

  procedure Alert (Message : string; Level : AlertType := ERROR) is
  begin
    AlertLogStruct.Alert(ALERTLOG_BASE_ID, Message, Level);
  end procedure;

  procedure AlertIf (AlertLogID : AlertIDType; condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    if condition then
      AlertLogStruct.Alert(AlertLogID, Message, Level);
    end if;
  end procedure;

  procedure AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR) is
  begin
    AlertIf(ALERTLOG_BASE_ID, condition, Message, Level);
  end procedure;

  impure function AlertIf (condition : boolean; Message : string; Level : AlertType := ERROR) return boolean is
  begin
    AlertIf(ALERTLOG_BASE_ID, condition, Message, Level);
    return condition;
  end function;

  procedure AlertIfNotEqual (AlertLogID : AlertIDType; L, R : std_logic_vector; Message : string; Level : AlertType := ERROR) is
  begin
    if L /= R then
      Alert(AlertLogID, Message & " L /= R, L = " & to_hstring(L) & "  R = " & to_hstring(R), Level);
    end if;
  end procedure;

  procedure AlertIfNotEqual (L, R : integer; Message : string; Level : AlertType := ERROR) is
  begin
    AlertIf(L /= R, Message & " L /= R, L = " & to_string(L) & "  R = " & to_string(R), Level);
  end procedure;

  procedure AffirmIf (AlertLogID : AlertIDType; condition : boolean; ReceivedMessage : string; ExpectedMessage : string := "") is
  begin
    AlertLogStruct.IncAffirmCount;
    if condition then
      AlertLogStruct.Log(AlertLogID, ReceivedMessage, PASSED);
    else
      AlertLogStruct.Alert(AlertLogID, ReceivedMessage & ExpectedMessage, ERROR);
    end if;
  end procedure;

  procedure AffirmIfEqual (AlertLogID : AlertIDType; Received, Expected : std_logic_vector; Message : string := "") is
  begin
    AffirmIf(AlertLogID, ?? (Received ?= Expected), Message & " Received : " & to_hstring(Received),
             " ?= Expected : " & to_hstring(Expected));
  end procedure;

  procedure AffirmIfEqual (AlertLogID : AlertIDType; Received, Expected : integer; Message : string := "") is
  begin
    AffirmIf(AlertLogID, Received = Expected, Message & " Received : " & integer'image(Received),
             ExpectedMessage => " = Expected : " & integer'image(Expected));
  end procedure;

  procedure AffirmIfEqual (Received, Expected : boolean; Message : string := "") is
  begin
    AffirmIf(ALERTLOG_BASE_ID, Received = Expected, Message & " Received : " & to_string(Received));
  end procedure;

  procedure Log (AlertLogID : AlertIDType; Message : string; Level : LogType := ALWAYS) is
  begin
    AlertLogStruct.Log(AlertLogID, Message, Level);
  end procedure;

  procedure Log (Message : string; Level : LogType := ALWAYS) is
  begin
    AlertLogStruct.Log(ALERTLOG_BASE_ID, Message, Level);
  end procedure;

  impure function GetAlertCount (AlertLogID : AlertIDType := ALERTLOG_BASE_ID) return AlertCountType is
  begin
    return AlertLogStruct.GetAlertCount(AlertLogID);
  end function;

  procedure ReportAlerts (Name : string := ""; AlertLogID : AlertIDType := ALERTLOG_BASE_ID;
                          ExternalErrors : AlertCountType := (others => 0)) is
    constant counts : AlertCountType := GetAlertCount(AlertLogID) + ExternalErrors;
    constant total  : integer := SumAlertCount(counts);
    impure function top return string is
    begin
      if Name'length > 0 then
        return Name;
      end if;
      return AlertLogStruct.GetAlertLogName;
    end function;
  begin
    if total = 0 then
      report "%% DONE  PASSED  " & top & "  Affirmations Checked: " & to_string(AlertLogStruct.GetAffirmCount)
        & "  at " & to_string(now, 1 ns);
    else
      report "%% DONE  FAILED  " & top & "  Total Error(s) = " & to_string(total)
        & "  Failures: " & to_string(counts(FAILURE)) & "  Errors: " & to_string(counts(ERROR))
        & "  Warnings: " & to_string(counts(WARNING)) severity error;
    end if;
  end procedure;
end package body os2_alert_pkg;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.os2_alert_pkg.all;

entity tb2_os_alerts is
end entity tb2_os_alerts;

architecture sim of tb2_os_alerts is
  signal clk  : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := x"00";
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  stim : process
    variable TbID, DutID : AlertIDType;
    variable counts : AlertCountType;
  begin
    SetAlertLogName("tb2_os_alerts");
    TbID := AlertLogStruct.NewID("TB");
    DutID := AlertLogStruct.NewID("DUT", TbID);
    AlertLogStruct.SetLogEnable(DEBUG, true);
    for i in 0 to 15 loop
      data <= std_logic_vector(to_unsigned(i * 17, data'length));
      wait until rising_edge(clk);
      wait for 1 ns;
      AffirmIfEqual(DutID, data, std_logic_vector(to_unsigned(i * 17, 8)), "data " & to_string(i));
      AffirmIfEqual(TbID, to_integer(unsigned(data)), i * 17);
      Log(TbID, "step " & integer'image(i) & " data " & to_hstring(data), DEBUG);
    end loop;
    AffirmIfEqual(DutID, data, "1111----", "don't care compare");
    AlertIf(TbID, data = x"00", "data stuck", WARNING);
    if AlertIf(now > 1 ms, "too slow", FAILURE) then
      Alert("giving up");
    end if;
    AlertIfNotEqual(TbID, data, x"FF", "final data", Level => ERROR);
    AlertIfNotEqual(GetAlertCount(DutID)(ERROR), 0, "DUT errors");
    AffirmIfEqual(SumAlertCount(GetAlertCount) = 0, true, "no alerts");
    counts := GetAlertCount(TbID) + GetAlertCount(DutID);
    Log("alerts: " & to_string(SumAlertCount(counts)), INFO);
    ReportAlerts(ExternalErrors => (ERROR => 0, others => 0));
    ReportAlerts("tb2_os_alerts", TbID);
    done <= true;
    std.env.stop;
    wait;
  end process stim;
end architecture sim;
