-- Legacy-style code as it is still found in many projects: std_logic_unsigned arithmetic on
-- std_logic_vector, std_logic_arith conversions, std_logic_textio read and write of vectors, and a
-- sine table generated with math_real and checked with math_complex.
library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use ieee.math_real.all;
use ieee.math_complex.all;
use std.textio.all;

entity nco is
  generic (table_bits : positive := 4; out_bits : positive := 8);
  port (clk : in std_logic; step : in std_logic_vector(table_bits - 1 downto 0);
        sample : out std_logic_vector(out_bits - 1 downto 0));
end entity;

architecture rtl of nco is
  type table_t is array (0 to 2 ** table_bits - 1) of std_logic_vector(out_bits - 1 downto 0);
  function make_table return table_t is
    variable t : table_t;
    variable x : real;
  begin
    for i in t'range loop
      x := sin(MATH_2_PI * real(i) / real(t'length));
      t(i) := conv_std_logic_vector(integer(round(x * real(2 ** (out_bits - 1) - 1))), out_bits);
    end loop;
    return t;
  end function;
  constant table : table_t := make_table;
  signal phase : std_logic_vector(table_bits - 1 downto 0) := (others => '0');
begin
  process (clk)
  begin
    if rising_edge(clk) then
      phase <= phase + step;
      sample <= table(conv_integer(phase));
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;
use ieee.std_logic_textio.all;
use ieee.math_real.all;
use ieee.math_complex.all;
use std.textio.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal step : std_logic_vector(3 downto 0) := "0001";
  signal sample : std_logic_vector(7 downto 0);
begin
  dut : entity work.nco port map (clk => clk, step => step, sample => sample);

  process
    variable l : line;
    variable v : std_logic_vector(7 downto 0);
    variable u : unsigned(7 downto 0);
    variable s : signed(7 downto 0);
    variable z, w : complex;
    variable zp : complex_polar;
    variable peak : integer := 0;
  begin
    for i in 0 to 17 loop
      clk <= '1';
      wait for 5 ns;
      clk <= '0';
      wait for 5 ns;
      if conv_integer(signed(sample)) > peak then
        peak := conv_integer(signed(sample));
      end if;
      if i mod 4 = 1 then
        write(l, string'("t="));
        write(l, now);
        write(l, string'(" sample="));
        write(l, sample);
        write(l, string'(" hex="));
        hwrite(l, sample);
        writeline(output, l);
      end if;
    end loop;
    report "peak " & integer'image(peak);

    l := new string'("1100_0011 7F");
    read(l, v);
    u := unsigned(v);
    s := signed(v);
    report "read " & to_string(v) & " unsigned " & integer'image(conv_integer(u)) & " signed " & integer'image(conv_integer(s));
    hread(l, v);
    report "hread " & to_string(v) & " plus one " & to_string(v + 1) & " times 2 " & to_string(conv_std_logic_vector(conv_integer(v) * 2, 9));
    deallocate(l);
    report "ext " & to_string(ext("101", 6)) & " sxt " & to_string(sxt("101", 6)) & " shl " & to_string(shl(unsigned'("00011"), unsigned'("10")));

    z := cmplx(3.0, 4.0);
    w := z * conj(z);
    zp := complex_to_polar(z);
    report "abs " & real'image(abs z) & " z*conj " & real'image(w.re) & "," & real'image(w.im)
      & " arg " & real'image(round(zp.arg * 1000.0) / 1000.0);
    z := exp(cmplx(0.0, MATH_PI));
    report "euler " & real'image(round(z.re * 1.0e6) / 1.0e6) & " log2(1024) " & real'image(log2(1024.0))
      & " ceil " & real'image(ceil(2.1)) & " trunc " & real'image(trunc(-2.7)) & " sqrt " & real'image(sqrt(2.25));
    wait;
  end process;
end architecture;
