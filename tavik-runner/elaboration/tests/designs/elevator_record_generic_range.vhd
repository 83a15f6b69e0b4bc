-- An elevator controller whose state record has a field ranged by a generic, a ROM indexed by an
-- enumeration and a procedure with labelled nested loops, next and exit.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
entity elevator is
  generic (FLOORS : positive := 4);
  port (clk, rst : in std_logic; call : in std_logic_vector(0 to FLOORS - 1);
        floor : out natural range 0 to FLOORS - 1; door_open : out std_logic);
end entity;
architecture mealy of elevator is
  type dir_t is (UP, DOWN, STOP);
  type motor_rom_t is array (dir_t) of std_logic_vector(1 downto 0);
  constant MOTOR_ROM : motor_rom_t := (UP => "10", DOWN => "01", STOP => "00");
  type ctrl_t is record
    dir : dir_t;
    at : natural range 0 to FLOORS - 1;
    pending : std_logic_vector(0 to FLOORS - 1);
  end record;
  constant RESET_CTRL : ctrl_t := (STOP, 0, (others => '0'));
  signal c : ctrl_t := RESET_CTRL;
  signal motor : std_logic_vector(1 downto 0);
begin
  floor <= c.at;
  motor <= MOTOR_ROM(c.dir);
  door_open <= '1' when c.dir = STOP and c.pending(c.at) = '0' and c /= RESET_CTRL else '0';
  process (clk)
    variable v : ctrl_t;
    procedure choose(variable s : inout ctrl_t) is
    begin
      s.dir := STOP;
      search : for d in 1 to FLOORS - 1 loop
        for sign in 0 to 1 loop
          next when sign = 0 and s.at + d > FLOORS - 1;
          next when sign = 1 and s.at - d < 0;
          if sign = 0 and s.pending(s.at + d) = '1' then
            s.dir := UP;
            exit search;
          elsif sign = 1 and s.pending(s.at - d) = '1' then
            s.dir := DOWN;
            exit search;
          end if;
        end loop;
      end loop;
    end procedure;
  begin
    if rising_edge(clk) then
      if rst = '1' then
        c <= RESET_CTRL;
      else
        v := c;
        v.pending := v.pending or call;
        case v.dir is
          when UP => v.at := v.at + 1;
          when DOWN => v.at := v.at - 1;
          when STOP => null;
        end case;
        if v.pending(v.at) = '1' then
          v.pending(v.at) := '0';
          v.dir := STOP;
        else
          choose(v);
        end if;
        c <= v;
      end if;
    end if;
  end process;
end architecture;
library ieee;
use ieee.std_logic_1164.all;
entity tb is end;
architecture sim of tb is
  signal clk, rst, door : std_logic := '0';
  signal call : std_logic_vector(0 to 3) := "0000";
  signal floor : natural range 0 to 3;
begin
  clk <= not clk after 5 ns when now < 300 ns;
  u : entity work.elevator port map (clk, rst, call, floor, door);
  process begin
    rst <= '1'; wait for 12 ns; rst <= '0';
    call <= "0001"; wait for 10 ns; call <= "0000";
    wait for 35 ns;
    call <= "0100"; wait for 10 ns; call <= "0000";
    wait;
  end process;
  process (floor, door)
  begin
    report "floor " & integer'image(floor) & " door " & std_logic'image(door);
  end process;
end;
