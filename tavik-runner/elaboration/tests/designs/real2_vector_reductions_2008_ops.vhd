-- A status/interrupt controller written with the VHDL-2008 operators: unary reduction operators,
-- array-scalar logic, maximum/minimum of arrays, integer_vector and boolean_vector, matching
-- selected concurrent assignment (select?), and conditional concurrent assignment with waveforms.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity irq_ctrl is
  port (
    clk : in std_ulogic;
    pending : in std_ulogic_vector(7 downto 0);
    mask : in std_ulogic_vector(7 downto 0);
    irq, all_masked, parity : out std_ulogic;
    vector : out std_ulogic_vector(2 downto 0);
    pulse : out std_ulogic
  );
end entity irq_ctrl;

architecture rtl of irq_ctrl is
  signal active : std_ulogic_vector(7 downto 0);
begin
  active <= pending and not mask;
  irq <= or active;
  all_masked <= and mask;
  parity <= xor pending;

  -- highest active source wins; '-' covers the lower bits
  with active select? vector <=
    "111" when "1-------",
    "110" when "01------",
    "101" when "001-----",
    "100" when "0001----",
    "011" when "00001---",
    "010" when "000001--",
    "001" when "0000001-",
    "000" when others;

  pulse <= '1', '0' after 3 ns when rising_edge(clk) and (or active) = '1' else unaffected;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk : std_ulogic := '0';
  signal pending, mask : std_ulogic_vector(7 downto 0) := (others => '0');
  signal irq, all_masked, parity, pulse : std_ulogic;
  signal vector : std_ulogic_vector(2 downto 0);
  signal running : boolean := true;
  signal pulses : natural := 0;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.irq_ctrl port map (clk, pending, mask, irq, all_masked, parity, vector, pulse);

  -- sticky status: a source that was ever pending stays flagged until all sources have been seen
  sticky : process (clk)
    variable seen : boolean_vector(7 downto 0) := (others => false);
  begin
    if rising_edge(clk) then
      for i in pending'range loop
        seen(i) := seen(i) or pending(i) = '1';
      end loop;
      if and seen then
        report "every source seen by " & time'image(now);
        seen := (others => false);
      end if;
    end if;
  end process sticky;

  count : process (pulse)
  begin
    if rising_edge(pulse) then
      pulses <= pulses + 1;
    end if;
  end process count;

  process
    variable iv : integer_vector(1 to 6) := (4, -9, 17, 0, 17, 3);
    variable bv : boolean_vector(0 to 3) := (true, false, true, true);
    variable rv : real_vector(0 to 2) := (2.5, -1.0, 0.125);
    variable tv : time_vector(1 to 3) := (5 ns, 1 us, 20 ps);
    variable b : bit_vector(3 downto 0) := "1010";
    variable s : std_ulogic_vector(3 downto 0) := "1H0L";
  begin
    report "integer_vector max " & integer'image(maximum(iv)) & " min " & integer'image(minimum(iv))
      & ", boolean_vector and " & boolean'image(and bv) & " or " & boolean'image(or bv)
      & ", xor " & boolean'image(xor bv);
    report "real max " & real'image(maximum(rv)) & ", time min " & time'image(minimum(tv)) & ", max of two strings "
      & maximum(string'("apple"), string'("apricot")) & ", min of enum " & severity_level'image(minimum(warning, error));
    report "bit_vector ops: nand " & bit'image(nand b) & " nor " & bit'image(nor b) & " xnor " & bit'image(xnor b)
      & " b and '1' " & to_string(b and '1') & " '0' or b " & to_string('0' or b) & " b xor '1' " & to_string(b xor '1');
    report "std_ulogic with weak values: and " & to_string(and s) & " or " & to_string(or s) & " xor " & to_string(xor s)
      & " s nand 'H' " & to_string(s nand 'H');
    report "vector comparisons: " & boolean'image(iv(1 to 2) < iv(3 to 4)) & " " & boolean'image(bv(0 to 1) > bv(2 to 3))
      & " ?? of 'H' " & boolean'image(?? std_ulogic'('H'));
    report "to_string of integer_vector is not predefined, but 'image of its elements is: "
      & integer'image(iv(iv'right)) & ", length " & integer'image(iv'length);

    wait until falling_edge(clk);
    for i in 0 to 9 loop
      pending <= std_ulogic_vector(to_unsigned((i * 37 + 3) mod 256, 8));
      mask <= x"F0" when i < 5 else x"0F";
      if i = 8 then
        mask <= x"FF";
      end if;
      wait until falling_edge(clk);
      report "pending " & to_string(pending) & " mask " & to_hstring(mask) & ": irq " & to_string(irq)
        & " vector " & to_string(vector) & " all_masked " & to_string(all_masked) & " parity " & to_string(parity);
    end loop;
    pending <= "0000000X";
    wait for 1 ns;
    report "with a metavalue: irq " & to_string(irq) & " vector " & to_string(vector) & " parity " & to_string(parity);
    wait until falling_edge(clk);
    report "pulses " & integer'image(pulses) & ", pulse now " & to_string(pulse);
    running <= false;
    wait;
  end process;
end architecture bench;
