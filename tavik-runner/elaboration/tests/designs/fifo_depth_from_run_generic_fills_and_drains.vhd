library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity fifo is
  generic (depth : positive := 4; width : positive := 8);
  port (clk, rst, wr, rd : in std_logic;
        d : in std_logic_vector(width - 1 downto 0);
        q : out std_logic_vector(width - 1 downto 0);
        full, empty : out std_logic);
end;
architecture rtl of fifo is
  type mem_t is array (0 to depth - 1) of std_logic_vector(width - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to depth - 1 := 0;
  signal n : natural range 0 to depth := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; n <= 0;
      else
        if wr = '1' and n < depth then
          mem(wp) <= d; wp <= (wp + 1) mod depth;
        end if;
        if rd = '1' and n > 0 then
          rp <= (rp + 1) mod depth;
        end if;
        if wr = '1' and n < depth and not (rd = '1' and n > 0) then n <= n + 1;
        elsif rd = '1' and n > 0 and not (wr = '1' and n < depth) then n <= n - 1;
        end if;
      end if;
    end if;
  end process;
  q <= mem(rp);
  full <= '1' when n = depth else '0';
  empty <= '1' when n = 0 else '0';
end;
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is generic (depth : positive := 4; pushes : natural := 6); end;
architecture sim of tb is
  signal clk, rst, wr, rd, full, empty : std_logic := '0';
  signal d, q : std_logic_vector(7 downto 0);
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  u : entity work.fifo generic map (depth => depth) port map (clk, rst, wr, rd, d, q, full, empty);
  process
  begin
    rst <= '1'; wait until rising_edge(clk); rst <= '0';
    for i in 1 to pushes loop
      d <= std_logic_vector(to_unsigned(i * 17, 8)); wr <= '1';
      wait until rising_edge(clk);
      report "push " & integer'image(i) & " full=" & std_logic'image(full);
    end loop;
    wr <= '0';
    while empty = '0' loop
      rd <= '1'; wait until rising_edge(clk);
      report "pop " & to_hstring(q);
    end loop;
    rd <= '0';
    stop <= true;
    wait;
  end process;
end;
