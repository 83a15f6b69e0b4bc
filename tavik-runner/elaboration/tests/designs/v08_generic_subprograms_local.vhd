-- Generic functions and procedures declared in an architecture and instantiated there and in a process,
-- with type and subprogram generics whose actuals are declared in the process.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  function max_of generic (type t; function lt(a, b : t) return boolean) parameter (a, b : t) return t is
  begin
    if lt(a, b) then
      return b;
    end if;
    return a;
  end function;

  procedure swap generic (type t) parameter (variable a, b : inout t) is
    variable tmp : t;
  begin
    tmp := a;
    a := b;
    b := tmp;
  end procedure;

  function repeat generic (type t; function img(x : t) return string) parameter (x : t; n : natural)
    return string is
    variable s : string(1 to 0);
  begin
    if n = 0 then
      return s;
    end if;
    return img(x) & repeat(x, n - 1);
  end function;

  function max_int is new max_of generic map (t => integer, lt => "<");
  function max_u is new max_of generic map (t => unsigned, lt => "<");
begin
  process
    function longer(a, b : string) return boolean is
    begin
      return a'length < b'length;
    end function;
    function max_len is new max_of generic map (t => string, lt => longer);
    function max_time is new max_of generic map (t => time, lt => "<");
    procedure swap_int is new swap generic map (t => integer);
    procedure swap_slv is new swap generic map (t => std_logic_vector(3 downto 0));
    function bit_img(b : bit) return string is
    begin
      return bit'image(b)(2 to 2);
    end function;
    function chr_img(c : character) return string is
    begin
      return (1 => c);
    end function;
    function rep_bit is new repeat generic map (t => bit, img => bit_img);
    function rep_char is new repeat generic map (t => character, img => chr_img);
    variable a : integer := 3;
    variable b : integer := -8;
    variable x : std_logic_vector(3 downto 0) := "10Z1";
    variable y : std_logic_vector(3 downto 0) := "0110";
  begin
    report "max_int " & integer'image(max_int(a, b)) & " " & integer'image(max_int(-1, 0));
    report "max_u " & to_string(max_u(unsigned'("0111"), unsigned'("1000")));
    report "max_time " & time'image(max_time(3 ns, 2500 ps));
    report "max_len " & max_len("abc", "de") & " " & max_len("x", "yz");
    swap_int(a, b);
    swap_slv(x, y);
    report "swapped " & integer'image(a) & " " & integer'image(b) & " " & to_string(x) & " " & to_string(y);
    report "rep " & rep_char('z', 3) & " " & rep_bit('1', 4) & " [" & rep_bit('0', 0) & "]";
    wait;
  end process;
end architecture;
