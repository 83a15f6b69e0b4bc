-- VHDL-2008 style RTL: a context declaration gathers the libraries, out ports are read back inside
-- their entity (counters and a shift register without shadow signals), a record state signal is
-- updated element by element, and 'driving and 'driving_value are read in a procedure.
context project_ctx is
  library ieee;
  use ieee.std_logic_1164.all;
  use ieee.numeric_std.all;
end context project_ctx;

package pwm_types is
  type state_t is record
    phase : natural range 0 to 3;
    armed : boolean;
    edges : natural;
  end record;
end package pwm_types;

context work.project_ctx;
use work.pwm_types.all;

entity pwm_gen is
  generic (BITS : positive := 4);
  port (
    clk, rst : in std_logic;
    duty : in unsigned(BITS - 1 downto 0);
    count : out unsigned(BITS - 1 downto 0);
    pwm : out std_logic;
    periods : out natural;
    history : out std_logic_vector(7 downto 0)
  );
end entity pwm_gen;

architecture rtl of pwm_gen is
  signal st : state_t := (phase => 0, armed => false, edges => 0);
begin
  process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        count <= (others => '0');
        periods <= 0;
        history <= (others => '0');
        st.phase <= 0;
        st.armed <= false;
      else
        count <= count + 1;
        if count = (count'range => '1') then
          periods <= periods + 1;
          st.phase <= (st.phase + 1) mod 4;
        end if;
        history <= history(6 downto 0) & pwm;
        st.armed <= count >= duty;
        if st.armed and not (count >= duty) then
          st.edges <= st.edges + 1;
        end if;
      end if;
    end if;
  end process;
  pwm <= '1' when count < duty else '0';
end architecture rtl;

context work.project_ctx;

entity tb is
end entity tb;

architecture bench of tb is
  signal clk, rst : std_logic := '1';
  signal duty : unsigned(3 downto 0) := x"4";
  signal count : unsigned(3 downto 0);
  signal pwm : std_logic;
  signal periods : natural;
  signal history : std_logic_vector(7 downto 0);
  signal running : boolean := true;
  signal level : std_logic := 'Z';
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.pwm_gen port map (clk, rst, duty, count, pwm, periods, history);

  process
    procedure show_driver(signal s : out std_logic) is
    begin
      report "driver: active " & boolean'image(s'driving) & ", value " & std_logic'image(s'driving_value);
    end procedure;
    procedure pulse(signal s : out std_logic; constant width : time) is
    begin
      s <= '1';
      wait for width;
      show_driver(s);
      s <= '0';
    end procedure;
    variable highs : natural := 0;
    alias dut_state is <<signal .tb.dut.st : work.pwm_types.state_t>>;
    alias edges is dut_state.edges;
  begin
    show_driver(level);
    level <= 'H';
    wait for 1 ns;
    show_driver(level);
    wait for 9 ns;
    rst <= '0';
    for i in 1 to 40 loop
      wait until falling_edge(clk);
      if pwm = '1' then
        highs := highs + 1;
      end if;
      if i = 16 then
        report "after 16 cycles: count " & to_string(count) & " periods " & integer'image(periods) & " history "
          & to_string(history) & " high " & integer'image(highs) & " edges " & integer'image(edges);
        duty <= x"C";
        highs := 0;
      end if;
    end loop;
    report "after 40 cycles: count " & to_string(count) & " periods " & integer'image(periods) & " history "
      & to_string(history) & " high " & integer'image(highs) & " of 24, edges " & integer'image(edges);
    pulse(rst, 20 ns);
    wait until falling_edge(clk);
    report "reset: count " & to_string(count) & " periods " & integer'image(periods) & " state phase "
      & integer'image(dut_state.phase);
    running <= false;
    wait;
  end process;
end architecture bench;
