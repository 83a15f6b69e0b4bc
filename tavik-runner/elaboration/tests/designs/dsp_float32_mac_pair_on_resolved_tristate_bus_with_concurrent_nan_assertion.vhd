-- float32 MAC pipeline with a shared result bus, concurrent assertions and a guarded stop
library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity fmac is
  port (clk, en : in std_logic;
        a, b : in float32;
        clr : in boolean;
        bus_out : out float32;
        acc_out : out float32 := to_float(0.0, 8, 23));
end entity;

architecture rtl of fmac is
  signal prod : float32 := to_float(0.0, 8, 23);
  signal acc : float32 := to_float(0.0, 8, 23);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      prod <= a * b;
      if clr then
        acc <= to_float(0.0, acc);
      else
        acc <= acc + prod;
      end if;
    end if;
  end process;
  acc_out <= acc;
  bus_out <= acc when en = '1' else (others => 'Z');
  assert not Isnan(acc) report "accumulator is NaN" severity error;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.float_pkg.all;
use ieee.math_real.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal en0, en1 : std_logic := '0';
  signal a0, b0, a1, b1 : float32 := to_float(0.0, 8, 23);
  signal clr : boolean := true;
  signal shared_bus : float32;
  signal acc0, acc1 : float32;
  signal cycles : natural := 0;
begin
  clk <= not clk after 5 ns;
  cycles <= cycles + 1 when rising_edge(clk);
  m0 : entity work.fmac port map (clk, en0, a0, b0, clr, shared_bus, acc0);
  m1 : entity work.fmac port map (clk => clk, en => en1, a => a1, b => b1, clr => clr, bus_out => shared_bus, acc_out => acc1);

  stim : process
    variable ref : real := 0.0;
  begin
    wait until rising_edge(clk);
    clr <= false;
    for i in 1 to 64 loop
      a0 <= to_float(real(i) * 0.125, a0);
      b0 <= to_float(1.0 / real(i), b0);
      a1 <= to_float(sin(real(i)), a1);
      b1 <= to_float(cos(real(i)), b1);
      ref := ref + sin(real(i)) * cos(real(i));
      wait until rising_edge(clk);
    end loop;
    a0 <= to_float(0.0, a0); b0 <= to_float(0.0, b0);
    a1 <= to_float(0.0, a1); b1 <= to_float(0.0, b1);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "acc0 " & to_string(acc0) & " = " & real'image(to_real(acc0));
    report "acc1 " & real'image(to_real(acc1)) & " ref " & real'image(ref) & " close " & boolean'image(abs(to_real(acc1) - ref) < 1.0e-4);
    en0 <= '1';
    wait for 1 ns;
    report "bus from m0 " & to_string(shared_bus);
    en0 <= '0'; en1 <= '1';
    wait for 1 ns;
    report "bus from m1 " & to_string(shared_bus);
    en0 <= '1';
    wait for 1 ns;
    report "bus with both " & to_string(shared_bus) & " class " & valid_fpstate'image(classfp(shared_bus));
    en0 <= '0'; en1 <= '0';
    wait for 1 ns;
    report "bus idle " & to_string(shared_bus);
    a1 <= to_float(0.0, a1) / to_float(0.0, a1);
    b1 <= to_float(1.0, b1);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    std.env.stop(cycles mod 5);
  end process;
end architecture;
