library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use ieee.std_logic_unsigned.all;

package tb_pkg is
  shared variable pass_count : integer := 0;
  shared variable fail_count : integer := 0;
  type reg_file_t is array (0 to 7) of std_logic_vector(7 downto 0);
  procedure check(got, expected : std_logic_vector; what : string);
  procedure bus_write(signal clk : in std_logic; signal addr : out std_logic_vector(2 downto 0);
                      signal data : out std_logic_vector(7 downto 0); signal we : out std_logic;
                      a : integer; d : integer);
  procedure bus_read(signal clk : in std_logic; signal addr : out std_logic_vector(2 downto 0);
                     signal q : in std_logic_vector(7 downto 0); a : integer; result : out std_logic_vector);
end package;

package body tb_pkg is
  procedure check(got, expected : std_logic_vector; what : string) is
  begin
    if got = expected then
      pass_count := pass_count + 1;
    else
      fail_count := fail_count + 1;
      report what & ": got " & integer'image(conv_integer(got)) & " expected "
        & integer'image(conv_integer(expected)) severity error;
    end if;
  end procedure;

  procedure bus_write(signal clk : in std_logic; signal addr : out std_logic_vector(2 downto 0);
                      signal data : out std_logic_vector(7 downto 0); signal we : out std_logic;
                      a : integer; d : integer) is
  begin
    addr <= conv_std_logic_vector(a, 3);
    data <= conv_std_logic_vector(d, 8);
    we <= '1';
    wait until clk'event and clk = '1';
    we <= '0';
  end procedure;

  procedure bus_read(signal clk : in std_logic; signal addr : out std_logic_vector(2 downto 0);
                     signal q : in std_logic_vector(7 downto 0); a : integer; result : out std_logic_vector) is
  begin
    addr <= conv_std_logic_vector(a, 3);
    wait until clk'event and clk = '1';
    wait for 1 ns;
    result := q;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_unsigned.all;
use work.tb_pkg.all;

entity regs is
  port (clk, we : in std_logic; addr : in std_logic_vector(2 downto 0);
        d : in std_logic_vector(7 downto 0); q : out std_logic_vector(7 downto 0));
end entity;

architecture rtl of regs is
  signal rf : reg_file_t := (others => (others => '0'));
begin
  process (clk)
  begin
    if clk'event and clk = '1' then
      if we = '1' then
        if conv_integer(addr) = 7 then
          rf(7) <= d + 1;
        else
          rf(conv_integer(addr)) <= d;
        end if;
      end if;
    end if;
  end process;
  q <= rf(conv_integer(addr));
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.std_logic_arith.all;
use work.tb_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk, we : std_logic := '0';
  signal addr : std_logic_vector(2 downto 0) := "000";
  signal d, q : std_logic_vector(7 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;
  dut : entity work.regs port map (clk, we, addr, d, q);

  process
    variable v : std_logic_vector(7 downto 0);
  begin
    for i in 0 to 7 loop
      bus_write(clk, addr, d, we, i, i * 30);
    end loop;
    for i in 0 to 7 loop
      bus_read(clk, addr, q, i, v);
      check(v, conv_std_logic_vector(i * 30, 8), "register " & integer'image(i));
    end loop;
    report "passed " & integer'image(pass_count) & " failed " & integer'image(fail_count);
    done <= true;
    wait;
  end process;
end architecture;
