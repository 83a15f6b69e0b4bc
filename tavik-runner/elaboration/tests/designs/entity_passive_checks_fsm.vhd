library ieee;
use ieee.std_logic_1164.all;

package checks_pkg is
  procedure check_onehot(signal s : in std_logic_vector; constant name : in string);
end package;

package body checks_pkg is
  procedure check_onehot(signal s : in std_logic_vector; constant name : in string) is
    variable ones : natural;
  begin
    loop
      wait on s;
      ones := 0;
      for i in s'range loop
        if s(i) = '1' then
          ones := ones + 1;
        end if;
      end loop;
      assert ones = 1 report name & " not one-hot: " & to_string(s) severity error;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.checks_pkg.all;

entity traffic is
  port (clk, rst, car : in std_logic; lights : out std_logic_vector(2 downto 0));
begin
  onehot : check_onehot(lights, traffic'path_name & "lights");
  no_unknown : assert not is_x(car) or rst = '1' report "car input unknown" severity warning;
  reset_pulse : process (rst)
  begin
    if falling_edge(rst) then
      report "reset released at " & time'image(now) & " was " & std_logic'image(rst'last_value);
    end if;
  end process;
end entity;

architecture fsm of traffic is
  type state_t is (green, yellow, red);
  signal state, next_state : state_t := green;
  signal timer : natural := 0;
begin
  reg : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then
        state <= green;
        timer <= 0;
      else
        state <= next_state;
        timer <= 0 when state /= next_state else timer + 1;
      end if;
    end if;
  end process;

  comb : process (all)
  begin
    next_state <= state;
    case state is
      when green => if car = '1' and timer >= 2 then next_state <= yellow; end if;
      when yellow => if timer >= 1 then next_state <= red; end if;
      when red => if timer >= 2 then next_state <= green; end if;
    end case;
    case state is
      when green => lights <= "001";
      when yellow => lights <= "010";
      when red => lights <= "100";
    end case;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, rst, car : std_logic := '0';
  signal lights : std_logic_vector(2 downto 0);
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;
  dut : entity work.traffic port map (clk, rst, car, lights);

  watch : process (lights)
  begin
    report "lights " & to_string(lights) & " at " & time'image(now);
  end process;

  process
  begin
    rst <= '1';
    car <= 'X';
    wait for 12 ns;
    rst <= '0';
    car <= '0';
    wait for 8 ns;
    car <= 'X';
    wait for 2 ns;
    car <= '0';
    wait for 10 ns;
    car <= '1';
    wait for 100 ns;
    car <= '0';
    wait for 30 ns;
    running <= false;
    wait;
  end process;
end architecture;
