library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.textio.all;

entity tb is
end entity;

architecture sim of tb is
  type u32 is range 0 to 2 ** 32 - 1;
  type i64 is range -2 ** 62 to 2 ** 62 - 1;
  type word_list is array (natural range <>) of u32;
  function add32(a, b : u32) return u32 is
  begin
    return u32((i64(a) + i64(b)) mod 2 ** 32);
  end function;
  function rotr(x : u32; n : natural) return u32 is
    variable v : i64 := i64(x);
    constant p : i64 := 2 ** n;
  begin
    return u32((v / p) + (v mod p) * (2 ** (32 - n)));
  end function;
  function to_slv(x : u32) return std_logic_vector is
    variable r : std_logic_vector(31 downto 0);
    variable v : i64 := i64(x);
  begin
    for i in 0 to 31 loop
      r(i) := '1' when v mod 2 = 1 else '0';
      v := v / 2;
    end loop;
    return r;
  end function;
  constant W : word_list := (16#6a09e667#, 16#bb67ae85#, 16#3c6ef372#, 16#a54ff53a#);
begin
  process
    variable l : line;
    variable acc : u32 := 0;
    variable big : i64 := 1;
    variable ref : unsigned(31 downto 0) := (others => '0');
  begin
    for i in W'range loop
      acc := add32(acc, W(i));
      ref := ref + unsigned(to_slv(W(i)));
      write(l, to_hstring(to_slv(acc)) & " " & to_hstring(to_slv(rotr(W(i), 7))) & " " & u32'image(W(i)));
      writeline(output, l);
      assert to_slv(rotr(W(i), 7)) = std_logic_vector(rotate_right(unsigned(to_slv(W(i))), 7)) severity error;
    end loop;
    assert to_slv(acc) = std_logic_vector(ref) report "sum mismatch" severity error;
    for i in 1 to 61 loop
      big := big * 2;
    end loop;
    write(l, i64'image(big) & " " & i64'image(i64'high) & " " & u32'image(u32'high) & " " & integer'image(u32'pos(u32'high) / 2 ** 16));
    writeline(output, l);
    wait;
  end process;
end architecture;
