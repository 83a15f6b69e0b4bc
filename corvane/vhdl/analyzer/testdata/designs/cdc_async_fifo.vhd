-- Clock-domain crossing: synchronizers, a pulse handshake and an asynchronous FIFO
-- with Gray-coded pointers; vendor-style attributes on internal signals.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package gray_pkg is
  function bin_to_gray (b : unsigned) return unsigned;
  function gray_to_bin (g : unsigned) return unsigned;
end package;

package body gray_pkg is
  function bin_to_gray (b : unsigned) return unsigned is
  begin
    return b xor ('0' & b(b'high downto b'low + 1));
  end function;

  function gray_to_bin (g : unsigned) return unsigned is
    variable b : unsigned(g'range);
  begin
    b(b'high) := g(g'high);
    for i in g'high - 1 downto g'low loop
      b(i) := b(i + 1) xor g(i);
    end loop;
    return b;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;

entity sync_bits is
  generic (WIDTH : positive := 1; STAGES : positive range 2 to 5 := 2);
  port (
    clk   : in  std_logic;
    d     : in  std_logic_vector(WIDTH - 1 downto 0);
    q     : out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity;

architecture rtl of sync_bits is
  type chain_t is array (1 to STAGES) of std_logic_vector(WIDTH - 1 downto 0);
  signal chain : chain_t := (others => (others => '0'));
  attribute async_reg : string;
  attribute async_reg of chain : signal is "TRUE";
  attribute keep : boolean;
  attribute keep of chain : signal is true;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      chain <= d & chain(1 to STAGES - 1);
    end if;
  end process;
  q <= chain(STAGES);
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity pulse_sync is
  port (
    src_clk, dst_clk : in std_logic;
    src_pulse : in  std_logic;
    dst_pulse : out std_logic;
    busy      : out std_logic
  );
end entity;

architecture rtl of pulse_sync is
  signal toggle, ack_toggle : std_logic := '0';
  signal dst_sync, ack_sync : std_logic_vector(0 downto 0);
  signal dst_last : std_logic := '0';
begin
  process (src_clk)
  begin
    if rising_edge(src_clk) then
      if src_pulse = '1' then
        toggle <= not toggle;
      end if;
    end if;
  end process;

  to_dst : entity work.sync_bits
    generic map (WIDTH => 1, STAGES => 3)
    port map (clk => dst_clk, d(0) => toggle, q => dst_sync);

  process (dst_clk)
  begin
    if rising_edge(dst_clk) then
      dst_last <= dst_sync(0);
    end if;
  end process;
  dst_pulse <= dst_sync(0) xor dst_last;
  ack_toggle <= dst_last;

  to_src : entity work.sync_bits
    port map (clk => src_clk, d => (0 => ack_toggle), q => ack_sync);
  busy <= toggle xor ack_sync(0);
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.gray_pkg.all;

entity async_fifo is
  generic (DATA_W : positive := 8; ADDR_W : positive := 4);
  port (
    wr_clk  : in  std_logic;
    wr_en   : in  std_logic;
    wr_data : in  std_logic_vector(DATA_W - 1 downto 0);
    full    : out std_logic;
    rd_clk  : in  std_logic;
    rd_en   : in  std_logic;
    rd_data : out std_logic_vector(DATA_W - 1 downto 0);
    empty   : out std_logic
  );
end entity;

architecture rtl of async_fifo is
  subtype ptr_t is unsigned(ADDR_W downto 0);
  type mem_t is array (0 to 2 ** ADDR_W - 1) of std_logic_vector(DATA_W - 1 downto 0);
  signal mem : mem_t;
  signal wr_bin, rd_bin : ptr_t := (others => '0');
  signal wr_gray, rd_gray : ptr_t := (others => '0');
  signal wr_gray_sync, rd_gray_sync : std_logic_vector(ADDR_W downto 0);
  signal full_i, empty_i : std_logic;
begin
  full_i <= '1' when wr_gray = unsigned(std_logic_vector'(not rd_gray_sync(ADDR_W downto ADDR_W - 1) & rd_gray_sync(ADDR_W - 2 downto 0)))
            else '0';
  empty_i <= '1' when rd_gray = unsigned(wr_gray_sync) else '0';
  full <= full_i;
  empty <= empty_i;

  write_side : process (wr_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(wr_clk) then
      if wr_en = '1' and full_i = '0' then
        mem(to_integer(wr_bin(ADDR_W - 1 downto 0))) <= wr_data;
        next_bin := wr_bin + 1;
        wr_bin <= next_bin;
        wr_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;

  read_side : process (rd_clk)
    variable next_bin : ptr_t;
  begin
    if rising_edge(rd_clk) then
      if rd_en = '1' and empty_i = '0' then
        rd_data <= mem(to_integer(rd_bin(ADDR_W - 1 downto 0)));
        next_bin := rd_bin + 1;
        rd_bin <= next_bin;
        rd_gray <= bin_to_gray(next_bin);
      end if;
    end if;
  end process;

  sync_wr : entity work.sync_bits
    generic map (WIDTH => ADDR_W + 1)
    port map (clk => rd_clk, d => std_logic_vector(wr_gray), q => wr_gray_sync);

  sync_rd : entity work.sync_bits
    generic map (WIDTH => ADDR_W + 1)
    port map (clk => wr_clk, d => std_logic_vector(rd_gray), q => rd_gray_sync);

  assert gray_to_bin(bin_to_gray(to_unsigned(5, 4))) = 5 severity failure;
end architecture;
