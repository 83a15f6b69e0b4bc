library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
package pkt_pkg is
  type stream_t is record
    data  : std_ulogic_vector(15 downto 0);
    valid : std_ulogic;
    last  : std_ulogic;
  end record;
end package;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;
entity accu is
  generic (g_width : natural := 16; g_init : integer := 0; g_name : string := "accu");
  port (clk : in std_ulogic; rst : in boolean;
        inc : in unsigned(g_width - 1 downto 0);
        cnt : out unsigned(g_width - 1 downto 0);
        st  : out stream_t;
        ovf : out std_ulogic := '0');
end entity;
architecture rtl of accu is
  signal c : unsigned(g_width downto 0) := to_unsigned(g_init, g_width + 1);
begin
  process(clk)
  begin
    if rising_edge(clk) then
      if rst then c <= to_unsigned(g_init, g_width + 1);
      else c <= ('0' & c(g_width - 1 downto 0)) + inc; end if;
    end if;
  end process;
  cnt <= c(g_width - 1 downto 0);
  ovf <= c(g_width);
  st.data <= std_ulogic_vector(resize(c(g_width - 1 downto 0), 16));
  st.valid <= '1';
  st.last <= c(g_width);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal rst_n : std_ulogic := '0';
  signal step : std_ulogic_vector(7 downto 0) := x"30";
  signal cnt_a : std_ulogic_vector(7 downto 0);
  signal cnt_b : integer;
  signal data_b : std_ulogic_vector(15 downto 0);
  signal last_b, valid_b : std_ulogic;
  signal ovf_a : std_ulogic;
  signal st_a : stream_t;
begin
  clk <= not clk after 5 ns;
  u_a : entity work.accu
    generic map (g_width => 8, g_init => open, g_name => "A")
    port map (clk => clk, rst => rst_n = '0', inc => unsigned(step),
              std_ulogic_vector(cnt) => cnt_a, st => st_a, ovf => ovf_a);
  u_b : entity work.accu
    generic map (g_width => 12, g_init => 16#ff0#)
    port map (clk => clk, rst => rst_n /= '1', inc => to_unsigned(5, 12),
              to_integer(cnt) => cnt_b, st.data => data_b, st.valid => valid_b, st.last => last_b, ovf => open);
  process
  begin
    wait until rising_edge(clk);
    rst_n <= '1';
    for i in 1 to 6 loop
      wait until rising_edge(clk);
      wait for 1 ns;
      report "a=" & to_hstring(cnt_a) & " ovf=" & to_string(ovf_a) & " last=" & std_ulogic'image(st_a.last)
        & " b=" & integer'image(cnt_b) & " data=" & to_hstring(data_b) & " last=" & to_string(last_b);
    end loop;
    assert cnt_a = x"20" and cnt_b = 4094 + 5 * 2 - 4096 + 2 report "counts" severity warning;
    std.env.stop;
  end process;
end architecture;
