-- A pipelined register-bus master BFM drives a master-to-slave record and reads a slave-to-master
-- record through `out` and `in` signal parameters. The DUT has plain ports that the bench associates
-- element by element with the record fields and with slices of one vector, and an array-of-records
-- status port associated in parts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package regbus_pkg is
  type m2s_t is record
    cyc, stb, we : std_logic;
    adr : unsigned(3 downto 0);
    dat : std_logic_vector(15 downto 0);
  end record;
  type s2m_t is record
    ack : std_logic;
    dat : std_logic_vector(15 downto 0);
  end record;
  type status_t is record
    busy : std_logic;
    hits : natural;
  end record;
  type status_array is array (natural range <>) of status_t;
  constant M2S_IDLE : m2s_t := ('0', '0', '0', x"0", x"0000");
  procedure reg_write(signal clk : in std_logic; signal m2s : out m2s_t; signal s2m : in s2m_t;
                      adr : natural; dat : std_logic_vector(15 downto 0));
  procedure reg_read(signal clk : in std_logic; signal m2s : out m2s_t; signal s2m : in s2m_t;
                     adr : natural; variable dat : out std_logic_vector(15 downto 0));
end package;

package body regbus_pkg is
  procedure cycle(signal clk : in std_logic; signal m2s : out m2s_t; signal s2m : in s2m_t;
                  adr : natural; we : std_logic; dat : std_logic_vector(15 downto 0)) is
    variable cycles : natural := 0;
  begin
    m2s <= ('1', '1', we, to_unsigned(adr, 4), dat);
    loop
      wait until rising_edge(clk);
      cycles := cycles + 1;
      exit when s2m.ack = '1' or cycles = 8;
    end loop;
    assert s2m.ack = '1' report "no ack from register " & integer'image(adr) severity error;
    m2s <= M2S_IDLE;
  end procedure;

  procedure reg_write(signal clk : in std_logic; signal m2s : out m2s_t; signal s2m : in s2m_t;
                      adr : natural; dat : std_logic_vector(15 downto 0)) is
  begin
    cycle(clk, m2s, s2m, adr, '1', dat);
  end procedure;

  procedure reg_read(signal clk : in std_logic; signal m2s : out m2s_t; signal s2m : in s2m_t;
                     adr : natural; variable dat : out std_logic_vector(15 downto 0)) is
  begin
    cycle(clk, m2s, s2m, adr, '0', x"0000");
    dat := s2m.dat;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.regbus_pkg.all;

entity regfile is
  port (
    clk : in std_logic;
    cyc, stb, we : in std_logic;
    adr : in unsigned(3 downto 0);
    dat_i : in std_logic_vector(15 downto 0);
    ack : out std_logic;
    dat_lo, dat_hi : out std_logic_vector(7 downto 0);
    status : out status_array(0 to 1)
  );
end entity;

architecture rtl of regfile is
  type regs_t is array (0 to 15) of std_logic_vector(15 downto 0);
  signal regs : regs_t := (others => x"0000");
  signal ack_i : std_logic := '0';
begin
  process (clk)
    variable reads, writes : natural := 0;
  begin
    if rising_edge(clk) then
      ack_i <= '0';
      if cyc = '1' and stb = '1' and ack_i = '0' then
        ack_i <= '1';
        if we = '1' then
          regs(to_integer(adr)) <= dat_i;
          writes := writes + 1;
        else
          reads := reads + 1;
        end if;
        dat_hi <= regs(to_integer(adr))(15 downto 8);
        dat_lo <= regs(to_integer(adr))(7 downto 0);
      end if;
      status(0) <= (busy => cyc, hits => writes);
      status(1) <= (busy => stb, hits => reads);
    end if;
  end process;
  ack <= ack_i;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use work.regbus_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal m2s : m2s_t := M2S_IDLE;
  signal s2m : s2m_t;
  signal write_hits, read_hits : natural;
  signal busy : std_logic_vector(1 downto 0);
  signal done : boolean := false;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.regfile
    port map (
      clk => clk,
      cyc => m2s.cyc, stb => m2s.stb, we => m2s.we, adr => m2s.adr, dat_i => m2s.dat,
      ack => s2m.ack,
      dat_lo => s2m.dat(7 downto 0), dat_hi => s2m.dat(15 downto 8),
      status(0).busy => busy(1), status(0).hits => write_hits,
      status(1).busy => busy(0), status(1).hits => read_hits
    );

  master : process
    variable d : std_logic_vector(15 downto 0);
  begin
    wait until rising_edge(clk);
    reg_write(clk, m2s, s2m, 3, x"BEEF");
    reg_write(clk, m2s, s2m, 7, x"0123");
    reg_read(clk, m2s, s2m, 3, d);
    report "reg 3 = " & to_hstring(d);
    reg_read(clk, m2s, s2m, 7, d);
    report "reg 7 = " & to_hstring(d);
    reg_read(clk, m2s, s2m, 9, d);
    report "reg 9 = " & to_hstring(d);
    wait until rising_edge(clk);
    wait until rising_edge(clk);
    report "writes " & integer'image(write_hits) & ", reads " & integer'image(read_hits) & ", busy "
      & to_string(busy);
    done <= true;
    wait;
  end process;
end architecture;
