library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity fifo is
  generic (
    WIDTH : positive := 8;
    DEPTH : positive := 4
  );
  port (
    clk   : in  std_logic;
    rst   : in  std_logic;
    push  : in  std_logic;
    pop   : in  std_logic;
    din   : in  std_logic_vector(WIDTH - 1 downto 0);
    dout  : out std_logic_vector(WIDTH - 1 downto 0);
    empty : out std_logic;
    full  : out std_logic
  );
end entity fifo;

architecture rtl of fifo is
  type mem_t is array (natural range <>) of std_logic_vector;
  signal mem   : mem_t(0 to DEPTH - 1)(WIDTH - 1 downto 0);
  signal head  : natural range 0 to DEPTH - 1 := 0;
  signal tail  : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        head <= 0;
        tail <= 0;
        count <= 0;
        mem <= (others => (others => '0'));
      else
        if push = '1' and count < DEPTH then
          mem(tail) <= din;
          tail <= (tail + 1) mod DEPTH;
        end if;
        if pop = '1' and count > 0 then
          head <= (head + 1) mod DEPTH;
        end if;
        if push = '1' and count < DEPTH and not (pop = '1' and count > 0) then
          count <= count + 1;
        elsif pop = '1' and count > 0 and not (push = '1' and count < DEPTH) then
          count <= count - 1;
        end if;
      end if;
    end if;
  end process;
  dout  <= mem(head);
  empty <= '1' when count = 0 else '0';
  full  <= '1' when count = DEPTH else '0';
end architecture rtl;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity tb;

architecture sim of tb is
  constant WIDTH : positive := 12;
  signal clk   : std_logic := '0';
  signal rst   : std_logic := '1';
  signal push  : std_logic := '0';
  signal pop   : std_logic := '0';
  signal din   : std_logic_vector(WIDTH - 1 downto 0) := (others => '0');
  signal dout  : std_logic_vector(WIDTH - 1 downto 0);
  signal empty : std_logic;
  signal full  : std_logic;
  signal done  : boolean := false;
begin
  dut : entity work.fifo
    generic map (WIDTH => WIDTH, DEPTH => 3)
    port map (clk, rst, push, pop, din, dout, empty, full);

  clk <= not clk after 5 ns when not done;

  process
  begin
    wait until falling_edge(clk);
    rst <= '0';
    for i in 1 to 4 loop
      push <= '1';
      din <= std_logic_vector(to_unsigned(i * 273, WIDTH));
      wait until falling_edge(clk);
      report "pushed " & to_hstring(din) & " full=" & std_logic'image(full);
    end loop;
    push <= '0';
    while empty = '0' loop
      report "head " & to_hstring(dout);
      pop <= '1';
      wait until falling_edge(clk);
    end loop;
    pop <= '0';
    report "empty=" & std_logic'image(empty);
    done <= true;
    wait;
  end process;
end architecture sim;
