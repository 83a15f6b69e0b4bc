library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity sync_fifo is
  generic (WIDTH : positive := 8; DEPTH : positive := 5);
  port (clk, rst : in std_ulogic;
        wr_en : in std_ulogic; wr_data : in std_ulogic_vector(WIDTH - 1 downto 0);
        rd_en : in std_ulogic; rd_data : out std_ulogic_vector(WIDTH - 1 downto 0);
        full, empty : out std_ulogic; level : out natural range 0 to DEPTH);
end entity;

architecture rtl of sync_fifo is
  constant AW : positive := integer(ceil(log2(real(DEPTH))));
  type mem_t is array (0 to DEPTH - 1) of std_ulogic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t;
  signal wp, rp : natural range 0 to DEPTH - 1 := 0;
  signal cnt : natural range 0 to DEPTH := 0;
  function nxt(p : natural) return natural is
  begin
    if p = DEPTH - 1 then return 0; else return p + 1; end if;
  end function;
begin
  assert AW = 3 report "AW " & integer'image(AW) severity note;
  process (clk)
    variable do_w, do_r : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        wp <= 0; rp <= 0; cnt <= 0;
      else
        do_w := wr_en = '1' and cnt < DEPTH;
        do_r := rd_en = '1' and cnt > 0;
        if do_w then mem(wp) <= wr_data; wp <= nxt(wp); end if;
        if do_r then rp <= nxt(rp); end if;
        if do_w and not do_r then cnt <= cnt + 1;
        elsif do_r and not do_w then cnt <= cnt - 1;
        end if;
      end if;
    end if;
  end process;
  rd_data <= mem(rp);
  full <= '1' when cnt = DEPTH else '0';
  empty <= '1' when cnt = 0 else '0';
  level <= cnt;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, wr_en, rd_en, full, empty : std_ulogic := '0';
  signal wr_data, rd_data : std_ulogic_vector(7 downto 0) := (others => '0');
  signal level : natural range 0 to 5;
  signal stop : boolean := false;
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.sync_fifo generic map (DEPTH => 5)
    port map (clk, rst, wr_en, wr_data, rd_en, rd_data, full, empty, level);
  process
    variable expect : natural := 1;
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in 1 to 7 loop
      wr_en <= '1';
      wr_data <= std_ulogic_vector(to_unsigned(i * 17, 8));
      wait until rising_edge(clk);
      wait for 1 ns;
      report "push " & integer'image(i) & " level " & integer'image(level) & " full " & to_string(full);
    end loop;
    wr_en <= '0';
    rd_en <= '1';
    loop
      wait until rising_edge(clk);
      wait for 1 ns;
      exit when empty = '1';
      expect := expect + 1;
      report "pop head " & to_hstring(rd_data) & " level " & integer'image(level);
    end loop;
    rd_en <= '0';
    report "drained " & integer'image(expect) & " empty " & to_string(empty);
    stop <= true;
    wait;
  end process;
end architecture;
