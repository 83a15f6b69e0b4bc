-- Guarded blocks nested three deep, each guard reading the GUARD of the block around it, and guarded
-- blocks in a generate inside the outer one: every guarded assignment follows the clock edge in the same
-- delta, and a process on the innermost GUARD counts its changes.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk, en, sel : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal q1, q2, q3, q4 : std_logic_vector(3 downto 0) := "0000";
  signal lane : std_logic_vector(3 downto 0) := "0000";
  signal tally : integer := 0;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  l1: block (rising_edge(clk)) begin
    q1 <= guarded d;
    l2: block (guard and en = '1') begin
      q2 <= guarded d;
      l3: block (guard and sel = '1') begin
        q3 <= guarded d;
        q4 <= guarded d;
        watch: process (guard) begin
          tally <= tally + 1;
        end process;
      end block;
    end block;
    g: for i in 0 to 3 generate
      lb: block (guard and d(i) = '1') begin
        lane(i) <= guarded q1(i) xor d(i);
      end block;
    end generate;
  end block;
  stim: process begin
    d <= "0101"; wait until falling_edge(clk);
    en <= '1'; d <= "0011"; wait until falling_edge(clk);
    sel <= '1'; d <= "1001"; wait until falling_edge(clk);
    en <= '0'; d <= "1111"; wait until falling_edge(clk);
    en <= '1'; d <= "0110"; wait until falling_edge(clk);
    wait;
  end process;
  mon: process (q1, q2, q3, q4, lane) begin
    report time'image(now) & " q1=" & to_string(q1) & " q2=" & to_string(q2) & " q3=" & to_string(q3)
      & " q4=" & to_string(q4) & " lane=" & to_string(lane);
  end process;
  edge: process begin
    wait until rising_edge(clk);
    wait for 0 ns;
    report "one delta after the edge: q1=" & to_string(q1) & " q2=" & to_string(q2) & " q3=" & to_string(q3);
    wait for 0 ns;
    report "two deltas after the edge: q3=" & to_string(q3) & " tally=" & integer'image(tally);
  end process;
end;
