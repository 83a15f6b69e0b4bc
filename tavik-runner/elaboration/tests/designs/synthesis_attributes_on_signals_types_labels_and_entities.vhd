library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity bram is
  generic (INIT_FILE : string := ""; AW : positive := 4);
  port (clk : in std_logic; we : in std_logic; a : in unsigned(AW - 1 downto 0); d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
  attribute keep_hierarchy : string;
  attribute keep_hierarchy of bram : entity is "yes";
end entity;
architecture rtl of bram is
  type mem_t is array (0 to 2 ** AW - 1) of std_logic_vector(7 downto 0);
  function init return mem_t is
    variable m : mem_t;
  begin
    for i in m'range loop
      m(i) := std_logic_vector(to_unsigned(i * 16 + i, 8));
    end loop;
    return m;
  end function;
  signal mem : mem_t := init;
  attribute ram_style : string;
  attribute ram_style of mem : signal is "block";
  signal q_r : std_logic_vector(7 downto 0);
  attribute keep : boolean;
  attribute keep of q_r : signal is true;
  attribute mark_debug : string;
  attribute mark_debug of q_r, mem : signal is "true";
begin
  q <= q_r;
  process (clk)
  begin
    if rising_edge(clk) then
      if we = '1' then mem(to_integer(a)) <= d; end if;
      q_r <= mem(to_integer(a));
    end if;
  end process;
  assert mem'ram_style = "block" report "attribute lost" severity failure;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity tb is end entity;
architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal a : unsigned(3 downto 0) := x"0";
  signal d, q : std_logic_vector(7 downto 0) := x"00";
  attribute dont_touch : string;
  attribute dont_touch of u0 : label is "true";
  type state_t is (IDLE, RUN, DONE);
  attribute enum_encoding : string;
  attribute enum_encoding of state_t : type is "00 01 11";
  signal st : state_t := IDLE;
  attribute fsm_encoding : string;
  attribute fsm_encoding of st : signal is "one_hot";
  constant PERIOD : time := 10 ns;
  attribute period_attr : time;
  attribute period_attr of PERIOD : constant is PERIOD;
begin
  clk <= not clk after PERIOD / 2 when st /= DONE;
  u0 : entity work.bram port map (clk, we, a, d, q);
  process
    variable sum : natural := 0;
  begin
    st <= RUN;
    for i in 0 to 15 loop
      a <= to_unsigned(i, 4);
      wait until rising_edge(clk);
      wait until rising_edge(clk);
      sum := sum + to_integer(unsigned(q));
    end loop;
    report "sum " & integer'image(sum) & " " & st'fsm_encoding & " " & state_t'enum_encoding & " " & u0'dont_touch
      & " " & time'image(PERIOD'period_attr);
    st <= DONE;
    wait;
  end process;
end architecture;
