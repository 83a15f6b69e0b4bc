library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity sync_fifo is
  generic (
    WIDTH : positive := 8;
    DEPTH : positive := 4);
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    wr_en  : in  std_logic;
    wr_data: in  std_logic_vector(WIDTH - 1 downto 0);
    rd_en  : in  std_logic;
    rd_data: out std_logic_vector(WIDTH - 1 downto 0);
    full   : out std_logic;
    empty  : out std_logic;
    level  : out natural range 0 to DEPTH);
end entity sync_fifo;

architecture rtl of sync_fifo is
  type mem_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);
  signal mem : mem_t := (others => (others => '0'));
  signal rd_ptr, wr_ptr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  full    <= '1' when count = DEPTH else '0';
  empty   <= '1' when count = 0 else '0';
  level   <= count;
  rd_data <= mem(rd_ptr);

  process (clk)
    variable do_wr, do_rd : boolean;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        rd_ptr <= 0;
        wr_ptr <= 0;
        count  <= 0;
      else
        do_wr := wr_en = '1' and count < DEPTH;
        do_rd := rd_en = '1' and count > 0;
        assert not (wr_en = '1' and count = DEPTH)
          report "write to full FIFO ignored" severity warning;
        assert not (rd_en = '1' and count = 0)
          report "read from empty FIFO ignored" severity warning;
        if do_wr then
          mem(wr_ptr) <= wr_data;
          wr_ptr <= (wr_ptr + 1) mod DEPTH;
        end if;
        if do_rd then
          rd_ptr <= (rd_ptr + 1) mod DEPTH;
        end if;
        if do_wr and not do_rd then
          count <= count + 1;
        elsif do_rd and not do_wr then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;

  -- Invariants checked at every clock edge.
  check : process (clk)
  begin
    if falling_edge(clk) then
      assert not (full = '1' and empty = '1') report "full and empty at once" severity failure;
      assert level <= DEPTH report "level out of range" severity failure;
    end if;
  end process;
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant W : positive := 12;
  constant D : positive := 5;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal wr_en, rd_en : std_logic := '0';
  signal wr_data, rd_data : std_logic_vector(W - 1 downto 0);
  signal full, empty : std_logic;
  signal level : natural range 0 to D;
  signal stop_clock : boolean := false;

  procedure tick(signal c : in std_logic) is
  begin
    wait until rising_edge(c);
    wait for 1 ns;
  end procedure tick;
begin
  clk <= not clk after 5 ns when not stop_clock else '0';

  dut : entity work.sync_fifo
    generic map (WIDTH => W, DEPTH => D)
    port map (clk, rst, wr_en, wr_data, rd_en, rd_data, full, empty, level);

  process
    variable expected : natural := 100;
  begin
    tick(clk);
    rst <= '0';
    tick(clk);
    assert empty = '1' and full = '0' report "not empty after reset" severity error;
    -- Fill past full.
    for i in 0 to D loop
      wr_en <= '1';
      wr_data <= std_logic_vector(to_unsigned(100 + i, W));
      tick(clk);
      report "write " & integer'image(i) & ": level=" & integer'image(level)
        & " full=" & std_logic'image(full) & " empty=" & std_logic'image(empty);
    end loop;
    wr_en <= '0';
    assert full = '1' report "FIFO should be full" severity error;
    -- Drain past empty.
    for i in 0 to D loop
      assert rd_data = std_logic_vector(to_unsigned(expected, W)) or empty = '1'
        report "wrong data " & to_string(rd_data) severity error;
      if empty = '0' then
        expected := expected + 1;
      end if;
      rd_en <= '1';
      tick(clk);
      report "read " & integer'image(i) & ": level=" & integer'image(level) & " empty=" & to_string(empty);
    end loop;
    rd_en <= '0';
    -- Simultaneous read and write on a one-entry FIFO keeps the level.
    wr_en <= '1';
    wr_data <= x"ABC";
    tick(clk);
    wr_data <= x"DEF";
    rd_en <= '1';
    tick(clk);
    wr_en <= '0';
    rd_en <= '0';
    tick(clk);
    report "level " & integer'image(level) & " data x" & to_hstring(rd_data);
    stop_clock <= true;
    wait;
  end process;
end architecture sim;
