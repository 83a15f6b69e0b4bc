-- A synchronous FIFO with generic width and depth, and a small RAM used by it.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity simple_ram is
  generic (
    WIDTH : positive;
    DEPTH : positive;
    INIT  : std_logic_vector := ""
  );
  port (
    clk     : in  std_logic;
    we      : in  std_logic;
    waddr   : in  natural range 0 to DEPTH - 1;
    wdata   : in  std_logic_vector(WIDTH - 1 downto 0);
    raddr   : in  natural range 0 to DEPTH - 1;
    rdata   : out std_logic_vector(WIDTH - 1 downto 0)
  );
end entity simple_ram;

architecture behavioral of simple_ram is
  type memory_t is array (0 to DEPTH - 1) of std_logic_vector(WIDTH - 1 downto 0);

  impure function initial_contents return memory_t is
    variable contents : memory_t := (others => (others => '0'));
  begin
    if INIT'length = WIDTH then
      contents := (others => INIT);
    end if;
    return contents;
  end function;

  signal memory : memory_t := initial_contents;
begin
  write_port : process (clk) is
  begin
    if rising_edge(clk) then
      if we = '1' then
        memory(waddr) <= wdata;
      end if;
      rdata <= memory(raddr);
    end if;
  end process;
end architecture behavioral;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

entity fifo is
  generic (
    WIDTH : positive := 8;
    DEPTH : positive := 16
  );
  port (
    clk, reset : in std_logic;
    push : in std_logic;
    push_data : in std_logic_vector(WIDTH - 1 downto 0);
    pop : in std_logic;
    pop_data : out std_logic_vector(WIDTH - 1 downto 0);
    full, empty : out std_logic;
    level : out natural range 0 to DEPTH
  );
begin
  assert DEPTH >= 2 report "a FIFO holds at least two words" severity failure;
end entity fifo;

architecture rtl of fifo is
  constant ADDRESS_BITS : natural := integer(ceil(log2(real(DEPTH))));
  signal write_index, read_index : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
  signal do_push, do_pop : std_logic;

  function next_index(index : natural) return natural is
  begin
    if index = DEPTH - 1 then
      return 0;
    else
      return index + 1;
    end if;
  end function next_index;
begin
  do_push <= push when count /= DEPTH else '0';
  do_pop <= pop when count /= 0 else '0';

  storage : entity work.simple_ram
    generic map (WIDTH => WIDTH, DEPTH => DEPTH)
    port map (
      clk => clk, we => do_push, waddr => write_index, wdata => push_data,
      raddr => read_index, rdata => pop_data
    );

  control : process (clk) is
  begin
    if rising_edge(clk) then
      if reset = '1' then
        write_index <= 0;
        read_index <= 0;
        count <= 0;
      else
        if do_push = '1' then
          write_index <= next_index(write_index);
        end if;
        if do_pop = '1' then
          read_index <= next_index(read_index);
        end if;
        if do_push = '1' and do_pop = '0' then
          count <= count + 1;
        elsif do_push = '0' and do_pop = '1' then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process control;

  full <= '1' when count = DEPTH else '0';
  empty <= '1' when count = 0 else '0';
  level <= count;

  wide_check : if ADDRESS_BITS > 16 generate
    assert false report "deep FIFO" severity note;
  end generate wide_check;
end architecture rtl;
