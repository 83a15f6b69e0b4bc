-- Bus procedures declared in the test process drive the bus signals directly and wait for the slave's
-- acknowledge with a timeout; a slave entity inserts wait states chosen by a generic, checks its strobe
-- with 'stable, and the bench ends with std.env.stop(1) because one access timed out.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity slave is
  generic (WAIT_STATES : natural := 2; LAST_ADDR : natural := 7);
  port (
    clk : in std_logic;
    stb : in std_logic;
    we : in std_logic;
    addr : in unsigned(3 downto 0);
    wdata : in std_logic_vector(15 downto 0);
    rdata : out std_logic_vector(15 downto 0);
    ack : out std_logic
  );
end entity;

architecture rtl of slave is
  type regs_t is array (0 to LAST_ADDR) of std_logic_vector(15 downto 0);
begin
  process (clk)
    variable regs : regs_t := (others => x"0000");
    variable waited : natural := 0;
  begin
    if rising_edge(clk) then
      ack <= '0';
      if stb = '1' and to_integer(addr) <= LAST_ADDR then
        if waited = WAIT_STATES then
          if we = '1' then
            regs(to_integer(addr)) := wdata;
          else
            rdata <= regs(to_integer(addr));
          end if;
          ack <= '1';
          waited := 0;
        else
          waited := waited + 1;
        end if;
      else
        waited := 0;
      end if;
    end if;
  end process;

  -- the master must hold the address steady while it strobes
  process (clk)
  begin
    if rising_edge(clk) and stb = '1' then
      assert addr'stable(9 ns) or stb'last_event < 10 ns
        report "address changed during a strobe" severity error;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_logic := '0';
  signal stb, we, ack : std_logic := '0';
  signal addr : unsigned(3 downto 0) := (others => '0');
  signal wdata, rdata : std_logic_vector(15 downto 0) := (others => '0');
  signal running : boolean := true;
begin
  clk <= not clk after 5 ns when running;

  u_slave : entity work.slave
    generic map (WAIT_STATES => 3, LAST_ADDR => 9)
    port map (clk, stb, we, addr, wdata, rdata, ack);

  test : process
    variable errors : natural := 0;
    variable got : std_logic_vector(15 downto 0);
    variable t0 : time;

    procedure access_bus(a : natural; write : boolean; d : std_logic_vector(15 downto 0);
                         result : out std_logic_vector(15 downto 0)) is
    begin
      wait until falling_edge(clk);
      addr <= to_unsigned(a, 4);
      wdata <= d;
      we <= '1' when write else '0';
      stb <= '1';
      t0 := now;
      wait until rising_edge(clk) and ack = '1' for 1 us;
      if ack /= '1' then
        report "no acknowledge from address " & integer'image(a) & " after " & time'image(now - t0)
          severity error;
        errors := errors + 1;
        result := (others => 'X');
      else
        report "ack after " & time'image(now - t0);
        wait for 1 ns;
        result := rdata;
      end if;
      stb <= '0';
      wait until rising_edge(clk);
    end procedure;

    procedure write_reg(a : natural; d : std_logic_vector(15 downto 0)) is
      variable dummy : std_logic_vector(15 downto 0);
    begin
      access_bus(a, true, d, dummy);
    end procedure;

    procedure check_reg(a : natural; expected : std_logic_vector(15 downto 0)) is
    begin
      access_bus(a, false, x"0000", got);
      if got /= expected then
        report "register " & integer'image(a) & ": read x" & to_hstring(got) & ", expected x"
          & to_hstring(expected) severity error;
        errors := errors + 1;
      end if;
    end procedure;
  begin
    write_reg(1, x"1234");
    write_reg(9, x"beef");
    check_reg(1, x"1234");
    check_reg(9, x"BEEF");
    check_reg(12, x"0000");
    report "done at " & time'image(now) & " with " & integer'image(errors) & " errors";
    running <= false;
    if errors /= 0 then
      std.env.stop(1);
    end if;
    wait;
  end process;
end architecture;
