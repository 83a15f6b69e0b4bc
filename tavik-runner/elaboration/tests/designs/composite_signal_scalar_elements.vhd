-- Scalar elements of composite signals read and driven one leaf at a time: generate loops over the
-- elements of vectors, integer and real arrays, record fields, indexes that read the signal itself,
-- waveforms of several elements and rejection limits on one element.
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  constant N : natural := 6;
  type rec_t is record
    sel : natural range 0 to N - 1;
    bits : std_logic_vector(0 to N - 1);
    gain : real;
  end record;
  signal clk : std_logic := '0';
  signal q : std_logic_vector(0 to N) := (others => '0');
  signal hits : integer_vector(0 to N - 1) := (others => -3);
  signal levels : real_vector(0 to N - 1) := (others => 0.5);
  signal r : rec_t := (0, "010110", 1.5);
  signal pulse : std_logic_vector(3 downto 0) := "0000";
  signal picked : std_logic;
begin
  clk <= not clk after 5 ns when now < 200 ns;
  q(0) <= not q(N) when rising_edge(clk);
  stages : for i in 0 to N - 1 generate
    process (clk) begin
      if rising_edge(clk) then
        q(i + 1) <= q(i);
        if q(i) = '1' then
          hits(i) <= hits(i) - 2;
          levels(i) <= levels(i) * (-1.5);
        end if;
      end if;
    end process;
  end generate;
  -- The index of the element reads the same record signal.
  picked <= r.bits(r.sel);
  process (clk) begin
    if rising_edge(clk) then
      r.sel <= (r.sel + 1) mod N;
      r.gain <= r.gain + levels(r.sel);
    end if;
  end process;
  process begin
    pulse(2) <= '1' after 2 ns, '0' after 4 ns, 'H' after 7 ns;
    pulse(1) <= reject 3 ns inertial '1' after 5 ns;
    wait for 1 ns;
    pulse(1) <= reject 3 ns inertial '0' after 5 ns;
    wait for 10 ns;
    report "pulse " & to_string(pulse);
    wait;
  end process;
  process (picked, q(N)) begin
    report "picked " & std_logic'image(picked) & " sel " & integer'image(r.sel) & " q(N) " &
           std_logic'image(q(N));
  end process;
  process begin
    wait for 195 ns;
    for i in 0 to N - 1 loop
      report "stage " & integer'image(i) & " hits " & integer'image(hits(i)) & " level " &
             real'image(levels(i));
    end loop;
    report "gain " & real'image(r.gain) & " q " & to_string(q);
    wait;
  end process;
end;
