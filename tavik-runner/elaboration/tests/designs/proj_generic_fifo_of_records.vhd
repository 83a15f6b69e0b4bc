-- A FIFO over a generic element type from a library, fed records; a cell wrapped with type
-- conversions on both sides of its port map; a wired-or signal of two drivers; force and release.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
library blk;
use blk.pkt_pkg.all;

entity tb is
end entity tb;

architecture sim of tb is
  signal clk    : std_ulogic := '0';
  signal rst    : std_ulogic := '1';
  signal wr, rd : std_ulogic := '0';
  signal din    : pkt_t := PKT_NONE;
  signal dout   : pkt_t;
  signal count  : natural range 0 to 3;
  signal ua, ub : unsigned(7 downto 0) := (others => '0');
  signal us     : unsigned(8 downto 0);
  signal irq    : wor_vector(0 to 0);
  signal done   : boolean := false;
  signal probe  : std_ulogic := '0';
begin
  clk <= not clk after 5 ns when not done;

  u_fifo : entity blk.gen_fifo
    generic map (data_t => pkt_t, EMPTY_VALUE => PKT_NONE, DEPTH => 3, to_text => image)
    port map (clk => clk, rst => rst, wr => wr, din => din, rd => rd, dout => dout, count => count);

  u_cell : entity blk.conv_cell
    port map (a => std_logic_vector(ua), b => std_logic_vector(ub), unsigned(s) => us);

  irq(0) <= '1' when count = 3 else '0';
  irq(0) <= '1' when dout.last else '0';

  stim : process
  begin
    wait for 12 ns;
    rst <= '0';
    for i in 1 to 4 loop
      wait until falling_edge(clk);
      din <= (id => i, data => to_unsigned(i * 4097, 16), last => i = 4);
      wr  <= '1';
    end loop;
    wait until falling_edge(clk);
    wr <= '0';
    report "count " & integer'image(count) & " irq " & std_ulogic'image(irq(0)) & " head " & image(dout);
    while count > 0 loop
      rd <= '1';
      wait until falling_edge(clk);
      report "pop " & image(dout) & " count " & integer'image(count) & " irq " & std_ulogic'image(irq(0));
    end loop;
    rd <= '0';

    ua <= x"F0";
    ub <= x"31";
    wait for 1 ns;
    report "us before delay: " & to_hstring(us) & " stable " & boolean'image(us'stable(1 ns));
    wait on us for 5 ns;
    report "us = " & to_hstring(us) & " at " & time'image(now) & " last_event " & time'image(us'last_event);

    probe <= force '1';
    wait for 1 ns;
    report "forced probe " & std_ulogic'image(probe);
    probe <= release;
    wait for 1 ns;
    report "released probe " & std_ulogic'image(probe);
    report u_fifo'path_name & " | " & tb'instance_name & " | " & us'path_name;
    done <= true;
    wait;
  end process stim;
end architecture sim;
