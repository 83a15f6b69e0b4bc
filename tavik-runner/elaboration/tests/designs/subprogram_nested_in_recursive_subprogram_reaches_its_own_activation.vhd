-- Subprograms nested in recursive subprograms reach the locals and parameters of their own activation:
-- each level of walk counts its own variable up through a nested procedure, outer's nested procedures
-- read the level of the call they were called from, and sum_tree's helper slices its own parameter.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture t of tb is
  impure function walk(n : natural; tag : string) return string is
    variable mine : natural := n * 10;
    impure function here return string is
    begin
      return tag & integer'image(mine);
    end function;
    procedure bump is
    begin
      mine := mine + 1;
    end procedure;
  begin
    bump;
    if n = 0 then
      return here;
    end if;
    return here & "<" & walk(n - 1, tag & "'") & ">" & here;
  end function;

  procedure outer(depth : natural; variable trace : inout string; variable pos : inout natural) is
    variable level : natural := depth;
    procedure put(c : character) is
    begin
      pos := pos + 1;
      trace(pos) := c;
    end procedure;
    procedure mark is
      procedure deeper is
      begin
        put(character'val(character'pos('0') + level));
      end procedure;
    begin
      deeper;
    end procedure;
  begin
    mark;
    if depth > 0 then
      outer(depth - 1, trace, pos);
      level := level + 5;
    end if;
    mark;
  end procedure;

  function sum_tree(v : integer_vector) return integer is
    constant mid : integer := v'low + v'length / 2;
    function half(lo, hi : integer) return integer is
    begin
      if lo > hi then return 0; end if;
      return sum_tree(v(lo to hi));
    end function;
  begin
    if v'length = 1 then return v(v'low); end if;
    if v'length = 0 then return 0; end if;
    return half(v'low, mid - 1) + half(mid, v'high);
  end function;
begin
  process
    variable tr : string(1 to 20) := (others => '.');
    variable ps : natural := 0;
    variable nums : integer_vector(3 to 12) := (1, 2, 3, 4, 5, 6, 7, 8, 9, 10);
  begin
    report walk(2, "n");
    outer(3, tr, ps);
    report tr & " " & integer'image(ps);
    report "sum " & integer'image(sum_tree(nums)) & " " & integer'image(sum_tree(nums(5 to 8)));
    wait;
  end process;
end architecture;
