-- a scoreboard generic package over two element types, its match and image functions given by
-- overloaded actuals (std_match, to_hstring, to_string, "=") chosen by the formals' signatures
package t29_sb_pkg is
  generic (
    type ExpectedType;
    type ActualType;
    function Match(Actual : ActualType; Expected : ExpectedType) return boolean;
    function expected_to_string(A : ExpectedType) return string;
    function actual_to_string(A : ActualType) return string
  );
  type ScoreboardIdType is record
    Id : integer;
  end record;
  type ScoreBoardPType is protected
    procedure Push(Item : in ExpectedType);
    procedure Check(ActualData : in ActualType);
    impure function GetErrorCount return integer;
    impure function Empty return boolean;
  end protected;
end package;
package body t29_sb_pkg is
  type ScoreBoardPType is protected body
    type ItemPtr is access ExpectedType;
    type ItemArray is array (0 to 15) of ExpectedType;
    variable items : ItemArray;
    variable head, tail, errors : integer := 0;
    procedure Push(Item : in ExpectedType) is
    begin
      items(tail mod 16) := Item;
      tail := tail + 1;
    end procedure;
    procedure Check(ActualData : in ActualType) is
    begin
      if head = tail then
        errors := errors + 1;
        report "Check: empty, got " & actual_to_string(ActualData) severity error;
        return;
      end if;
      if not Match(ActualData, items(head mod 16)) then
        errors := errors + 1;
        report "Check: expected " & expected_to_string(items(head mod 16)) & " got " & actual_to_string(ActualData)
          severity error;
      end if;
      head := head + 1;
    end procedure;
    impure function GetErrorCount return integer is begin return errors; end function;
    impure function Empty return boolean is begin return head = tail; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package t29_slv_sb is new work.t29_sb_pkg
  generic map (
    ExpectedType => std_logic_vector,
    ActualType => std_logic_vector,
    Match => std_match,
    expected_to_string => to_hstring,
    actual_to_string => to_hstring
  );

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package t29_uns_sb is new work.t29_sb_pkg
  generic map (
    ExpectedType => unsigned,
    ActualType => unsigned,
    Match => std_match,
    expected_to_string => to_hstring,
    actual_to_string => to_string
  );

package t29_int_sb is new work.t29_sb_pkg
  generic map (ExpectedType => integer, ActualType => integer, Match => "=", expected_to_string => to_string,
               actual_to_string => to_string);

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity t29 is
end entity;
architecture tb of t29 is
  shared variable sb : work.t29_slv_sb.ScoreBoardPType;
  shared variable ub : work.t29_uns_sb.ScoreBoardPType;
  shared variable ib : work.t29_int_sb.ScoreBoardPType;
begin
  process
  begin
    sb.Push(x"A5");
    sb.Check(x"A5");
    sb.Push("1-1-");
    sb.Check("1010");
    ub.Push(to_unsigned(3, 4));
    ub.Check(x"4");
    ib.Push(7);
    ib.Check(7);
    report "errors " & to_string(sb.GetErrorCount) & " " & to_string(ub.GetErrorCount) & " " & to_string(ib.GetErrorCount)
      & " " & to_string(sb.Empty);
    wait;
  end process;
end architecture;
