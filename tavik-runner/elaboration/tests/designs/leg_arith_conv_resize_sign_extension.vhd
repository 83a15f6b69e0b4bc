library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;

entity tb is
end entity;

architecture sim of tb is
  signal narrow_s : signed(3 downto 0) := "1011";
  signal narrow_u : unsigned(3 downto 0) := "1011";
begin
  process
    variable ws : signed(7 downto 0);
    variable wu : unsigned(7 downto 0);
    variable ts : signed(2 downto 0);
    variable tu : unsigned(2 downto 0);
    variable v : std_logic_vector(7 downto 0);
  begin
    wait for 1 ns;
    ws := conv_signed(narrow_s, 8);
    wu := conv_unsigned(narrow_s, 8);
    report "conv_signed(signed 1011, 8) = " & integer'image(conv_integer(ws));
    report "conv_unsigned(signed 1011, 8) = " & integer'image(conv_integer(wu));
    ws := conv_signed(narrow_u, 8);
    wu := conv_unsigned(narrow_u, 8);
    report "conv_signed(unsigned 1011, 8) = " & integer'image(conv_integer(ws));
    report "conv_unsigned(unsigned 1011, 8) = " & integer'image(conv_integer(wu));
    ts := conv_signed(narrow_s, 3);
    tu := conv_unsigned(narrow_u, 3);
    report "truncated signed = " & integer'image(conv_integer(ts)) & " unsigned = " & integer'image(conv_integer(tu));
    ts := conv_signed(-200, 3);
    report "conv_signed(-200, 3) = " & integer'image(conv_integer(ts));
    v := conv_std_logic_vector(narrow_s, 8);
    assert v = "11111011" report "sign extension to slv wrong" severity error;
    v := conv_std_logic_vector(narrow_u, 8);
    assert v = "00001011" report "zero extension to slv wrong" severity error;
    v := conv_std_logic_vector(-1, 8);
    assert v = "11111111" report "conv_std_logic_vector(-1) wrong" severity error;
    v := conv_std_logic_vector(300, 8);
    report "conv_std_logic_vector(300, 8) = " & integer'image(conv_integer(unsigned(v)));
    report "done";
    wait;
  end process;
end architecture;
