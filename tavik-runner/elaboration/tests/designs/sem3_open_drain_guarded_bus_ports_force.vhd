-- An open-drain two-wire bus: a master and two targets drive it through guarded blocks, a pull-up is a
-- weak driver, a postponed monitor checks setup with 'STABLE, a force injects a stuck-low fault.
library ieee; use ieee.std_logic_1164.all;
entity target is
  generic (addr : std_logic_vector(2 downto 0));
  port (scl : in std_logic; sda : inout std_logic bus; hit : out boolean := false);
end;
architecture rtl of target is
  signal ack : boolean := false;
  signal shift : std_logic_vector(2 downto 0) := "000";
  signal bits : natural := 0;
begin
  process (scl) begin
    if rising_edge(scl) then
      if bits < 3 then
        shift <= shift(1 downto 0) & to_x01(sda);
        bits <= bits + 1;
      end if;
    elsif falling_edge(scl) and bits = 3 then
      ack <= shift = addr;
      hit <= shift = addr;
      bits <= 4;
    end if;
  end process;
  drv : block (ack) begin
    sda <= guarded '0';
  end block;
end;
library ieee; use ieee.std_logic_1164.all;
entity tb is end;
architecture a of tb is
  signal scl : std_logic bus := 'H';
  signal sda : std_logic bus := 'H';
  signal m_low, c_low : boolean := false;
  signal hit1, hit2 : boolean;
  constant T : time := 10 ns;
  signal sda_bus : std_logic bus := 'Z';
begin
  pull : process begin scl <= 'H'; sda <= 'H'; wait; end process;
  mdrv : block (m_low) begin sda <= guarded '0'; end block;
  cdrv : block (c_low) begin scl <= guarded '0'; end block;
  t1 : entity work.target generic map ("101") port map (scl, sda, hit1);
  t2 : entity work.target generic map ("110") port map (scl => scl, sda => sda, hit => hit2);
  setup : postponed process (scl) begin
    if rising_edge(scl) and now > 0 ns then
      assert sda'stable(2 ns) report "sda not stable before scl rise at " & time'image(now) severity warning;
    end if;
  end process;
  master : process
    procedure send_bit(b : std_logic; d : time) is
    begin
      c_low <= true; wait for d;
      m_low <= b = '0'; wait for T / 2 - d;
      c_low <= false; wait for T / 2;
    end;
  begin
    wait for T;
    send_bit('1', 3 ns); send_bit('0', 3 ns); send_bit('1', 4 ns);
    c_low <= true; m_low <= false; wait for T / 2;
    report "after address: sda=" & std_logic'image(sda) & " hit1=" & boolean'image(hit1) & " hit2=" & boolean'image(hit2);
    sda <= force '0';
    wait for T;
    report "forced: sda=" & std_logic'image(sda);
    sda <= release;
    c_low <= false;
    wait for 1 ns;
    report "released: sda=" & std_logic'image(sda);
    send_bit('1', 4500 ps);
    report "end sda=" & std_logic'image(sda);
    wait;
  end process;
  watch : process (hit1, hit2) begin
    report "hits " & boolean'image(hit1) & " " & boolean'image(hit2);
  end process;
end;
