library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  type slv_array is array (natural range <>) of std_logic_vector;
  subtype byte_array is slv_array(open)(7 downto 0);
  type word_rec is record
    tag  : std_logic_vector;
    data : slv_array;
  end record;

  function xor_all(a : slv_array) return std_logic_vector is
    variable r : std_logic_vector(a(a'low)'range) := (others => '0');
  begin
    for i in a'range loop
      r := r xor a(i);
    end loop;
    return r;
  end function;

  function reversed(a : slv_array) return slv_array is
    variable r : slv_array(a'range)(a(a'low)'range);
  begin
    for i in a'range loop
      r(i) := a(a'high - i + a'low);
    end loop;
    return r;
  end function;

  signal lanes  : byte_array(0 to 3) := (x"11", x"22", x"44", x"88");
  signal sel    : natural range 0 to 3 := 0;
  signal picked : std_logic_vector(7 downto 0);
  signal parity : std_logic_vector(7 downto 0);
  signal w      : word_rec(tag(3 downto 0), data(0 to 1)(15 downto 0));
begin
  mux : process (all)
  begin
    picked <= lanes(sel);
    parity <= xor_all(lanes);
  end process;

  stim : process
    variable r : byte_array(0 to 3);
  begin
    for i in 0 to 3 loop
      sel <= i;
      wait for 1 ns;
      report "lane " & integer'image(i) & " = " & to_hstring(picked) & " parity " & to_hstring(parity);
    end loop;
    lanes(2) <= x"F0";
    wait for 1 ns;
    report "after update parity " & to_hstring(parity);
    r := reversed(lanes);
    report "reversed first " & to_hstring(r(0)) & " last " & to_hstring(r(3));
    report "element length " & integer'image(lanes'element'length) & " count " & integer'image(lanes'length);
    w <= (tag => "1010", data => (x"BEEF", x"CAFE"));
    wait for 1 ns;
    report "record tag " & to_string(w.tag) & " data " & to_hstring(w.data(0)) & "," & to_hstring(w.data(1))
      & " widths " & integer'image(w.tag'length) & "/" & integer'image(w.data'element'length);
    assert xor_all(w.data) = x"7411" report "bad xor " & to_hstring(xor_all(w.data)) severity error;
    wait;
  end process;
end architecture;
