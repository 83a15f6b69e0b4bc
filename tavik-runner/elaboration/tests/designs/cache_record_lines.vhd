-- A direct-mapped cache model: a variable array of records, tag compare and line fills.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity dm_cache is
  generic (
    LINES     : positive := 8;
    ADDR_W    : positive := 12;
    WORDS_LOG : natural := 2
  );
  port (
    clk    : in  std_logic;
    rst    : in  std_logic;
    req    : in  std_logic;
    addr   : in  unsigned(ADDR_W - 1 downto 0);
    hit    : out std_logic;
    miss   : out std_logic;
    data   : out std_logic_vector(15 downto 0)
  );
end entity;

architecture behav of dm_cache is
  constant IDX_W : natural := 3;
  constant TAG_W : natural := ADDR_W - IDX_W - WORDS_LOG;
  type word_arr is array (0 to 2**WORDS_LOG - 1) of std_logic_vector(15 downto 0);
  type line_t is record
    valid : boolean;
    tag   : unsigned(TAG_W - 1 downto 0);
    words : word_arr;
    uses  : natural;
  end record;
  type lines_t is array (0 to LINES - 1) of line_t;
  constant EMPTY_LINE : line_t := (valid => false, tag => (others => '0'), words => (others => (others => 'U')), uses => 0);

  function mem_word(a : unsigned) return std_logic_vector is
  begin
    return std_logic_vector(resize(a * 3 + 7, 16));
  end function;
begin
  process (clk)
    variable cache : lines_t := (others => EMPTY_LINE);
    variable idx : natural;
    variable tag : unsigned(TAG_W - 1 downto 0);
    variable off : natural;
    variable base : unsigned(ADDR_W - 1 downto 0);
  begin
    if rising_edge(clk) then
      hit <= '0';
      miss <= '0';
      if rst = '1' then
        cache := (others => EMPTY_LINE);
      elsif req = '1' then
        off := to_integer(addr(WORDS_LOG - 1 downto 0));
        idx := to_integer(addr(WORDS_LOG + IDX_W - 1 downto WORDS_LOG));
        tag := addr(ADDR_W - 1 downto WORDS_LOG + IDX_W);
        if cache(idx).valid and cache(idx).tag = tag then
          hit <= '1';
          cache(idx).uses := cache(idx).uses + 1;
        else
          miss <= '1';
          base := addr(ADDR_W - 1 downto WORDS_LOG) & to_unsigned(0, WORDS_LOG);
          cache(idx) := (valid => true, tag => tag, words => (others => (others => '0')), uses => 1);
          for w in word_arr'range loop
            cache(idx).words(w) := mem_word(base + w);
          end loop;
        end if;
        data <= cache(idx).words(off);
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, req, hit, miss : std_logic := '0';
  signal addr : unsigned(11 downto 0) := (others => '0');
  signal data : std_logic_vector(15 downto 0);
  signal stop : boolean := false;
  type addr_list is array (positive range <>) of natural;
  constant TRACE : addr_list := (0, 1, 2, 3, 4, 0, 32, 0, 33, 1, 100, 101, 102, 103, 100, 4095, 4094, 0);
begin
  clk <= not clk after 5 ns when not stop;
  dut : entity work.dm_cache port map (clk, rst, req, addr, hit, miss, data);

  process
    variable hits, misses : natural := 0;
    variable exp : std_logic_vector(15 downto 0);
  begin
    rst <= '1';
    wait until rising_edge(clk);
    rst <= '0';
    for i in TRACE'range loop
      addr <= to_unsigned(TRACE(i), 12);
      req <= '1';
      wait until rising_edge(clk);
      wait for 1 ns;
      exp := std_logic_vector(to_unsigned((TRACE(i) * 3 + 7) mod 65536, 16));
      assert data = exp report "bad data at " & integer'image(TRACE(i)) & ": " & to_hstring(data) severity error;
      if hit = '1' then hits := hits + 1; end if;
      if miss = '1' then misses := misses + 1; end if;
      report "addr " & integer'image(TRACE(i)) & (1 to 1 => ' ') & std_logic'image(hit) & std_logic'image(miss) & " " & to_hstring(data);
    end loop;
    req <= '0';
    report "hits " & integer'image(hits) & " misses " & integer'image(misses);
    assert hits + misses = TRACE'length severity failure;
    stop <= true;
    wait;
  end process;
end architecture;
