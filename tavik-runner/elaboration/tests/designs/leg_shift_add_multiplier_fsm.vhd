library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;

entity mult8 is
  port (clk, start : in std_logic; a, b : in std_logic_vector(7 downto 0);
        p : out std_logic_vector(15 downto 0); done : out std_logic);
end entity;

architecture rtl of mult8 is
  type st_t is (s_idle, s_run, s_done);
  signal st : st_t := s_idle;
  signal acc : std_logic_vector(15 downto 0);
  signal mcand : std_logic_vector(15 downto 0);
  signal mplier : std_logic_vector(7 downto 0);
  signal bitcnt : integer range 0 to 8;
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      case st is
        when s_idle =>
          done <= '0';
          if start = '1' then
            acc <= (others => '0');
            mcand <= x"00" & a;
            mplier <= b;
            bitcnt <= 0;
            st <= s_run;
          end if;
        when s_run =>
          if mplier(0) = '1' then
            acc <= acc + mcand;
          end if;
          mcand <= mcand(14 downto 0) & '0';
          mplier <= '0' & mplier(7 downto 1);
          if bitcnt = 7 then
            st <= s_done;
          else
            bitcnt <= bitcnt + 1;
          end if;
        when s_done =>
          p <= acc;
          done <= '1';
          st <= s_idle;
      end case;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, start, done : std_logic := '0';
  signal a, b : std_logic_vector(7 downto 0);
  signal p : std_logic_vector(15 downto 0);
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;
  dut : entity work.mult8 port map (clk, start, a, b, p, done);

  process
    type v_t is array (natural range <>) of integer range 0 to 255;
    constant av : v_t := (0, 1, 13, 255, 128, 77);
    constant bv : v_t := (5, 255, 11, 255, 2, 0);
    variable cycles : integer;
  begin
    for i in av'range loop
      a <= conv_std_logic_vector(av(i), 8);
      b <= conv_std_logic_vector(bv(i), 8);
      start <= '1';
      wait until clk'event and clk = '1';
      start <= '0';
      cycles := 0;
      loop
        wait until clk'event and clk = '1';
        cycles := cycles + 1;
        exit when done = '1';
      end loop;
      report integer'image(av(i)) & " * " & integer'image(bv(i)) & " = " & integer'image(conv_integer(p))
        & " in " & integer'image(cycles) & " cycles";
      assert conv_integer(p) = av(i) * bv(i) report "product wrong" severity error;
    end loop;
    finished <= true;
    wait;
  end process;
end architecture;
