-- A register-bus bridge split into block statements with their own generic
-- and port clauses, the way a designer scopes address decoders; the bridge
-- entity carries a passive protocol monitor process and a concurrent
-- assertion in its statement part. The bench drives reads and writes and
-- also checks that the monitor counts the transactions it saw.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity bus_bridge is
  generic (SLAVES : positive := 3);
  port (clk : in std_logic;
        sel, wr : in std_logic;
        addr : in unsigned(5 downto 0);
        wdata : in std_logic_vector(7 downto 0);
        rdata : out std_logic_vector(7 downto 0);
        ready : out std_logic;
        seen : out natural);
begin
  no_x_addr : assert sel /= '1' or not is_x(std_logic_vector(addr))
    report "address has metavalues during a transfer" severity error;

  monitor : process (clk)
    variable last_sel : std_logic := '0';
  begin
    if rising_edge(clk) then
      assert sel = '0' or wr = '0' or not is_x(wdata)
        report "write of undefined data at " & to_hstring(addr) severity warning;
      assert last_sel = '0' or sel = '0' or ready = '1'
        report "back-to-back transfer without ready" severity error;
      last_sel := sel;
    end if;
  end process;
end entity;

architecture rtl of bus_bridge is
  type rd_t is array (0 to SLAVES - 1) of std_logic_vector(7 downto 0);
  signal rd_bus : rd_t;
  signal slave_sel : std_logic_vector(0 to SLAVES - 1);
  signal count : natural := 0;
begin
  decode : block
    generic (BASE_BITS : positive);
    generic map (BASE_BITS => 4);
    port (a : in unsigned; s : in std_logic; onehot : out std_logic_vector);
    port map (a => addr, s => sel, onehot => slave_sel);
  begin
    process (a, s)
    begin
      onehot <= (onehot'range => '0');
      if s = '1' then
        for i in onehot'range loop
          if to_integer(a(a'high downto BASE_BITS)) = i then
            onehot(i) <= '1';
          end if;
        end loop;
      end if;
    end process;
  end block;

  slave_gen : for i in 0 to SLAVES - 1 generate
    regs : block
      generic (ID : natural);
      generic map (ID => i);
      port (ck, en, we : in std_logic; off : in unsigned(3 downto 0);
            d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
      port map (ck => clk, en => slave_sel(i), we => wr, off => addr(3 downto 0), d => wdata, q => rd_bus(i));
      type file_t is array (0 to 15) of std_logic_vector(7 downto 0);
      signal rf : file_t := (others => std_logic_vector(to_unsigned(ID * 16, 8)));
    begin
      process (ck)
      begin
        if rising_edge(ck) then
          if en = '1' and we = '1' then
            rf(to_integer(off)) <= d;
          end if;
        end if;
      end process;
      q <= rf(to_integer(off)) when en = '1' else (others => '0');
    end block;
  end generate;

  process (rd_bus)
    variable r : std_logic_vector(7 downto 0);
  begin
    r := (others => '0');
    for i in rd_bus'range loop
      r := r or rd_bus(i);
    end loop;
    rdata <= r;
  end process;

  ready <= sel;
  process (clk)
  begin
    if rising_edge(clk) then
      if sel = '1' then count <= count + 1; end if;
    end if;
  end process;
  seen <= count;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal sel, wr, ready : std_logic := '0';
  signal addr : unsigned(5 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(7 downto 0);
  signal seen : natural;
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.bus_bridge port map (clk, sel, wr, addr, wdata, rdata, ready, seen);

  process
    procedure xfer(a : natural; w : boolean; d : natural; q : out natural) is
    begin
      wait until falling_edge(clk);
      sel <= '1'; addr <= to_unsigned(a, 6);
      wr <= '1' when w else '0';
      wdata <= std_logic_vector(to_unsigned(d, 8));
      wait until rising_edge(clk);
      q := to_integer(unsigned(rdata));
      wait until falling_edge(clk);
      sel <= '0'; wr <= '0';
    end procedure;
    variable q : natural;
    variable sum : natural := 0;
  begin
    xfer(16#12#, false, 0, q);
    assert q = 16#10# report "reset value of slave 1" severity error;
    for s in 0 to 2 loop
      for r in 0 to 3 loop
        xfer(s * 16 + r, true, s * 10 + r, q);
      end loop;
    end loop;
    for s in 2 downto 0 loop
      for r in 0 to 3 loop
        xfer(s * 16 + r, false, 0, q);
        assert q = s * 10 + r report "readback " & integer'image(s * 16 + r) severity error;
        sum := sum + q;
      end loop;
    end loop;
    xfer(16#35#, false, 0, q);
    assert q = 0 report "unmapped slave answered" severity error;
    report "sum of readbacks " & integer'image(sum) & ", transfers seen " & integer'image(seen);
    assert seen = 26 report "transfer count" severity error;
    done <= true;
    wait;
  end process;
end architecture;
