-- Attributes of out and buffer ports read inside the entity: 'DRIVING_VALUE, 'LAST_EVENT, 'LAST_VALUE,
-- 'EVENT, 'ACTIVE, 'LAST_ACTIVE of a delayed counter, and 'STABLE and 'DELAYED of a buffer port.
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity ctr is
  generic (HOLD : time := 2 ns);
  port (clk, rst : in std_logic; q : out unsigned(3 downto 0); tick : buffer std_logic := '0');
end;
architecture r of ctr is
begin
  process (clk, rst) begin
    if rst = '1' then q <= (others => '0');
    elsif rising_edge(clk) then
      q <= q + 1 after HOLD;
      report "q=" & to_hstring(q) & " dv=" & to_hstring(q'driving_value) & " le=" & time'image(q'last_event) & " lv=" & to_hstring(q'last_value)
        & " ev=" & boolean'image(q'event) & " active=" & boolean'image(q'active) & " last_active=" & time'image(q'last_active);
      tick <= not tick;
    end if;
  end process;
  mon: process (q, tick) begin
    report "mon q=" & to_hstring(q) & " ev=" & boolean'image(q'event) & " tick=" & std_logic'image(tick) & " tick'le=" & time'image(tick'last_event) & " @" & time'image(now);
  end process;
  chk: process begin
    wait on tick;
    report "tick stable(5 ns)=" & boolean'image(tick'stable(5 ns)) & " delayed=" & std_logic'image(tick'delayed(3 ns));
  end process;
end;
library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end;
architecture a of tb is
  signal clk, rst : std_logic := '0';
  signal q : unsigned(3 downto 0);
  signal tick : std_logic;
begin
  clk <= not clk after 5 ns when now < 60 ns;
  rst <= '1', '0' after 3 ns;
  u: entity work.ctr generic map (HOLD => 1 ns) port map (clk, rst, q, tick);
  p: process (q) begin report "tb q=" & to_hstring(q) & " tb q'lv=" & to_hstring(q'last_value); end process;
end;
