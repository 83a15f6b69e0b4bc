-- An out-of-order scoreboard whose expected values are integers and actual values vectors, matched by tag;
-- the predefined to_string of integer is the image actual, and the bench stops with the error count.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;
package sb_gpkg is
  generic (
    type ExpectedType;
    type ActualType;
    function Match(Actual : ActualType; Expected : ExpectedType) return boolean;
    function expected_to_string(A : ExpectedType) return string;
    function actual_to_string(A : ActualType) return string
  );
  type SbPType is protected
    procedure Push(Tag : string; E : ExpectedType);
    procedure Check(Tag : string; A : ActualType);
    impure function Errors return natural;
    impure function Pending return natural;
  end protected;
end package;
package body sb_gpkg is
  type SbPType is protected body
    type ItemType;
    type ItemPtr is access ItemType;
    type ItemType is record
      tag : line;
      e : ExpectedType;
      nxt : ItemPtr;
    end record;
    variable head : ItemPtr;
    variable errs, n : natural := 0;
    procedure Push(Tag : string; E : ExpectedType) is
      variable p : ItemPtr;
      variable it : ItemPtr := new ItemType;
    begin
      it.tag := new string'(Tag);
      it.e := E;
      n := n + 1;
      if head = null then
        head := it;
        return;
      end if;
      p := head;
      while p.nxt /= null loop
        p := p.nxt;
      end loop;
      p.nxt := it;
    end procedure;
    -- out-of-order: find the first item with the tag
    procedure Check(Tag : string; A : ActualType) is
      variable p, prev : ItemPtr;
    begin
      p := head;
      while p /= null loop
        exit when p.tag.all = Tag;
        prev := p;
        p := p.nxt;
      end loop;
      if p = null then
        errs := errs + 1;
        report "no expected value for tag " & Tag & ", actual " & actual_to_string(A) severity error;
        return;
      end if;
      if not Match(A, p.e) then
        errs := errs + 1;
        report "tag " & Tag & ": actual " & actual_to_string(A) & " expected " & expected_to_string(p.e) severity error;
      end if;
      if prev = null then
        head := p.nxt;
      else
        prev.nxt := p.nxt;
      end if;
      deallocate(p.tag);
      deallocate(p);
      n := n - 1;
    end procedure;
    impure function Errors return natural is begin return errs; end function;
    impure function Pending return natural is begin return n; end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package conv_pkg is
  function match_int_slv(A : std_logic_vector; E : integer) return boolean;
  function slv_image(A : std_logic_vector) return string;
end package;
package body conv_pkg is
  function match_int_slv(A : std_logic_vector; E : integer) return boolean is
  begin
    return not is_x(A) and to_integer(signed(A)) = E;
  end function;
  function slv_image(A : std_logic_vector) return string is
  begin
    return to_string(A) & "/" & to_hstring(A);
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  package sb_is is new work.sb_gpkg generic map (
    ExpectedType => integer, ActualType => std_logic_vector,
    Match => work.conv_pkg.match_int_slv,
    expected_to_string => to_string, actual_to_string => work.conv_pkg.slv_image);
  shared variable sb : sb_is.SbPType;
  signal tag_s : string(1 to 3) := "   ";
  signal res : std_logic_vector(7 downto 0);
  signal strobe : std_logic := '0';
begin
  -- responses come back in a different order than requests
  resp : process
    type tags_t is array (natural range <>) of string(1 to 3);
    constant order : tags_t := ("t02", "t00", "t01", "t04", "t03", "t09");
    constant vals : integer_vector := (-5, 100, 7, -128, 3, 1);
  begin
    wait for 10 ns;
    for i in order'range loop
      tag_s <= order(i);
      res <= std_logic_vector(to_signed(vals(i), 8));
      if i = 4 then res(0) <= 'X'; end if;
      strobe <= '1';
      wait for 5 ns;
      strobe <= '0';
      wait for 5 ns;
    end loop;
    wait for 10 ns;
    report "errors=" & to_string(sb.Errors) & " pending=" & to_string(sb.Pending);
    std.env.stop(sb.Errors);
    wait;
  end process;
  req : process
  begin
    for i in 0 to 4 loop
      sb.Push("t0" & to_string(i), (i - 1) * (i + 4) * 5 mod 128 - 20);
    end loop;
    sb.Push("t05", 0);
    wait;
  end process;
  mon : process (strobe)
  begin
    if rising_edge(strobe) then
      sb.Check(tag_s, res);
    end if;
  end process;
end architecture;
