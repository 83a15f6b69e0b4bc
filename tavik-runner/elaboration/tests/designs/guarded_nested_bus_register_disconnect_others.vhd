-- Nested guarded blocks driving signals of kind bus and register under conditional and selected guarded
-- assignments, with a disconnection after a delay by name and one for the others, and a block with an
-- explicitly declared GUARD signal.
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal clk : std_logic := '0';
  signal en, sel : std_logic := '0';
  signal d : std_logic_vector(3 downto 0) := "0000";
  signal q, q2 : std_logic_vector(3 downto 0);
  signal b1, b2 : std_logic_vector(3 downto 0) bus;
  signal r1 : std_logic_vector(3 downto 0) register := "1111";
  disconnect b1 : std_logic_vector after 3 ns;
  disconnect others : std_logic_vector after 1 ns;
begin
  clk <= not clk after 5 ns when now < 80 ns;
  outer: block (rising_edge(clk)) begin
    q <= guarded d;
    inner: block (guard and en = '1') begin
      q2 <= guarded d after 1 ns;
      b1 <= guarded d when sel = '1' else not d;
      with sel select r1 <= guarded d when '1', "0000" when others;
    end block;
  end block;
  expl: block
    signal guard : boolean := false;
  begin
    guard <= en = '1' and sel = '1';
    b2 <= guarded "1010";
  end block;
  stim: process begin
    wait until falling_edge(clk);
    d <= "0011";
    wait until falling_edge(clk);
    en <= '1'; d <= "0101";
    wait until falling_edge(clk);
    sel <= '1'; d <= "1001";
    wait until falling_edge(clk);
    en <= '0';
    wait until falling_edge(clk);
    wait until falling_edge(clk);
    en <= '1'; sel <= '0'; d <= "1110";
    wait;
  end process;
  mon: process (q, q2, b1, b2, r1) begin
    report time'image(now) & " q=" & to_string(q) & " q2=" & to_string(q2) & " b1=" & to_string(b1) & " b2=" & to_string(b2) & " r1=" & to_string(r1);
  end process;
end;
