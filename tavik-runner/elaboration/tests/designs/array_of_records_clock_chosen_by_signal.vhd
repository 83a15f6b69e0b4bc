library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  type ch_t is record
    clk  : std_logic;
    d    : std_logic_vector(3 downto 0);
    flag : std_logic;
  end record;
  type chs_t is array (natural range <>) of ch_t;
  signal ch : chs_t(0 to 2) := (others => (clk => '0', d => (others => '0'), flag => '0'));
  signal pick : natural range 0 to 2 := 1;
  signal rr : ch_t := (clk | flag => '0', d => x"0");
  signal hits : natural := 0;
begin
  ch(1).clk <= not ch(1).clk after 4 ns when now < 40 ns;
  ch(2).clk <= not ch(2).clk after 7 ns when now < 40 ns;
  ch(0).clk <= '0';
  ch(0).d <= "0000"; ch(0).flag <= '0';
  ch(1).d <= transport "0001", "0011" after 9 ns, "0111" after 18 ns;
  ch(2).d <= "1111";
  ch(1).flag <= '1' after 20 ns;
  ch(2).flag <= '0';
  -- clocked by a dynamically chosen channel
  process begin
    wait until ch(pick).clk = '1';
    rr <= ch(pick);
    hits <= hits + 1;
    report "edge ch" & integer'image(pick) & " d=" & to_string(ch(pick).d) & " at " & time'image(now);
    if hits = 2 then pick <= 2; end if;
    if hits = 5 then wait; end if;
  end process;
  process (rr.flag) begin
    report "rr.flag " & std_logic'image(rr.flag) & " last_event=" & time'image(rr.flag'last_event)
      & " d_delayed=" & to_string(rr.d'delayed(1 ns));
  end process;
  process begin
    wait on ch(1).d'transaction;
    report "txn on ch1.d at " & time'image(now) & " = " & to_string(ch(1).d);
  end process;
  process begin
    wait for 50 ns;
    report "rr=" & std_logic'image(rr.clk) & to_string(rr.d) & std_logic'image(rr.flag) & " hits=" & integer'image(hits);
    assert rr.d = "1111" report "rr.d" severity error;
    wait;
  end process;
end architecture;
