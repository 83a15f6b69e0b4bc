-- Teaching-style SPI master (mode 0): registered state and combinational next-state process with
-- default assignments, a slave model on the bench side shifting back a response
library ieee;
use ieee.std_logic_1164.all;

entity spi_master is
  generic (DIV : positive := 2);
  port (clk, rst : in std_logic; go : in std_logic; tx : in std_logic_vector(7 downto 0);
        rx : out std_logic_vector(7 downto 0); done : out std_logic;
        sclk, mosi, cs_n : out std_logic; miso : in std_logic);
end spi_master;

architecture fsm of spi_master is
  type state_t is (IDLE, LOAD, LOW_PHASE, HIGH_PHASE, FINISH);
  type regs_t is record
    state : state_t;
    div : natural range 0 to DIV - 1;
    bits : natural range 0 to 8;
    sh_tx, sh_rx : std_logic_vector(7 downto 0);
    sclk, cs_n, done : std_logic;
  end record;
  constant RESET_REGS : regs_t := (IDLE, 0, 0, x"00", x"00", '0', '1', '0');
  signal r, rin : regs_t := RESET_REGS;
begin
  comb : process (r, go, tx, miso)
    variable v : regs_t;
  begin
    v := r;
    v.done := '0';
    case r.state is
      when IDLE =>
        if go = '1' then v.state := LOAD; end if;
      when LOAD =>
        v.sh_tx := tx; v.bits := 0; v.cs_n := '0'; v.div := 0; v.state := LOW_PHASE;
      when LOW_PHASE =>
        if r.div = DIV - 1 then
          v.div := 0; v.sclk := '1'; v.sh_rx := r.sh_rx(6 downto 0) & miso; v.state := HIGH_PHASE;
        else
          v.div := r.div + 1;
        end if;
      when HIGH_PHASE =>
        if r.div = DIV - 1 then
          v.div := 0; v.sclk := '0'; v.sh_tx := r.sh_tx(6 downto 0) & '0'; v.bits := r.bits + 1;
          if r.bits = 7 then v.state := FINISH; else v.state := LOW_PHASE; end if;
        else
          v.div := r.div + 1;
        end if;
      when others =>
        v.cs_n := '1'; v.done := '1'; v.state := IDLE;
    end case;
    rin <= v;
  end process;

  seq : process (clk)
  begin
    if rising_edge(clk) then
      if rst = '1' then r <= RESET_REGS; else r <= rin; end if;
    end if;
  end process;

  sclk <= r.sclk; cs_n <= r.cs_n; mosi <= r.sh_tx(7); done <= r.done; rx <= r.sh_rx;
end fsm;

library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture test of tb is
  signal clk, rst, go, done, sclk, mosi, cs_n, miso : std_logic := '0';
  signal tx, rx : std_logic_vector(7 downto 0) := x"00";
  signal fin : boolean := false;
begin
  clk <= not clk after 5 ns when not fin;
  dut : entity work.spi_master generic map (DIV => 2)
    port map (clk => clk, rst => rst, go => go, tx => tx, rx => rx, done => done, sclk => sclk, mosi => mosi,
              cs_n => cs_n, miso => miso);

  slave : process
    variable sh : std_logic_vector(7 downto 0);
    variable got : std_logic_vector(7 downto 0);
    variable reply : std_logic_vector(7 downto 0) := x"5A";
  begin
    wait until cs_n = '0';
    sh := reply;
    miso <= sh(7);
    for i in 0 to 7 loop
      wait until sclk = '1';
      got := got(6 downto 0) & mosi;
      wait until sclk = '0' or cs_n = '1';
      sh := sh(6 downto 0) & '0';
      miso <= sh(7);
    end loop;
    wait until cs_n = '1';
    report "slave got " & to_hstring(got) & " sent " & to_hstring(reply);
    reply := got;
  end process;

  master : process
    type bytes_t is array (natural range <>) of std_logic_vector(7 downto 0);
    constant words : bytes_t := (x"C3", x"81", x"7E");
  begin
    rst <= '1';
    wait for 20 ns;
    rst <= '0';
    for k in words'range loop
      tx <= words(k);
      go <= '1';
      wait until rising_edge(clk);
      go <= '0';
      wait until done = '1';
      wait until rising_edge(clk);
      report "master sent " & to_hstring(tx) & " received " & to_hstring(rx);
    end loop;
    fin <= true;
    wait;
  end process;
end test;
