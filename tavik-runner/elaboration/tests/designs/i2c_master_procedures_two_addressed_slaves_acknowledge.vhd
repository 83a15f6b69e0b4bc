library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
package i2c_pkg is
  constant T_HALF : time := 50 ns;
  procedure od_drive(signal line : out std_logic; constant v : in std_logic);
  procedure send_bit(signal scl, sda : inout std_logic; constant b : in std_logic);
  procedure recv_bit(signal scl, sda : inout std_logic; variable b : out std_logic);
  procedure start_cond(signal scl, sda : inout std_logic);
  procedure stop_cond(signal scl, sda : inout std_logic);
end;
package body i2c_pkg is
  procedure od_drive(signal line : out std_logic; constant v : in std_logic) is
  begin
    if v = '0' then line <= '0'; else line <= 'Z'; end if;
  end;
  procedure send_bit(signal scl, sda : inout std_logic; constant b : in std_logic) is
  begin
    od_drive(sda, b);
    wait for T_HALF;
    od_drive(scl, '1');
    wait until to_x01(scl) = '1';
    wait for T_HALF;
    od_drive(scl, '0');
    wait for 1 ns;
  end;
  procedure recv_bit(signal scl, sda : inout std_logic; variable b : out std_logic) is
  begin
    od_drive(sda, '1');
    wait for T_HALF;
    od_drive(scl, '1');
    wait until to_x01(scl) = '1';
    b := to_x01(sda);
    wait for T_HALF;
    od_drive(scl, '0');
    wait for 1 ns;
  end;
  procedure start_cond(signal scl, sda : inout std_logic) is
  begin
    od_drive(sda, '1'); od_drive(scl, '1');
    wait for T_HALF;
    od_drive(sda, '0');
    wait for T_HALF;
    od_drive(scl, '0');
    wait for 1 ns;
  end;
  procedure stop_cond(signal scl, sda : inout std_logic) is
  begin
    od_drive(sda, '0');
    wait for T_HALF;
    od_drive(scl, '1');
    wait for T_HALF;
    od_drive(sda, '1');
    wait for T_HALF;
  end;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
entity i2c_slave is
  generic (addr : std_logic_vector(6 downto 0));
  port (scl : in std_logic; sda : inout std_logic; got : out std_logic_vector(7 downto 0));
end;
architecture beh of i2c_slave is
  signal started : boolean := false;
begin
  sda <= 'Z';
  detect: process (sda) begin
    if falling_edge(sda) and to_x01(scl) = '1' then started <= true; end if;
    if rising_edge(sda) and to_x01(scl) = '1' then started <= false; end if;
  end process;
  rx: process
    variable sh : std_logic_vector(7 downto 0);
  begin
    got <= (others => '0'); sda <= 'Z';
    loop
      wait until started;
      for i in 7 downto 0 loop
        wait until rising_edge(scl);
        sh(i) := to_x01(sda);
      end loop;
      wait until falling_edge(scl);
      if sh(7 downto 1) = addr then
        sda <= '0';                       -- ack
        wait until falling_edge(scl);
        sda <= 'Z';
        for i in 7 downto 0 loop
          wait until rising_edge(scl);
          sh(i) := to_x01(sda);
        end loop;
        wait until falling_edge(scl);
        sda <= '0';
        wait until falling_edge(scl);
        sda <= 'Z';
        got <= sh;
      end if;
      wait until not started;
    end loop;
  end process;
end;

library ieee; use ieee.std_logic_1164.all; use ieee.numeric_std.all;
use work.i2c_pkg.all;
entity tb is end;
architecture sim of tb is
  signal scl, sda : std_logic;
  type byte_arr is array (0 to 1) of std_logic_vector(7 downto 0);
  signal got : byte_arr;
begin
  scl <= 'H';
  sda <= 'H';
  s0: entity work.i2c_slave generic map ("1010000") port map (scl, sda, got(0));
  s1: entity work.i2c_slave generic map (addr => "1010001") port map (scl => scl, sda => sda, got => got(1));
  master: process
    variable ack : std_logic;
    procedure write_byte(constant a : std_logic_vector(6 downto 0); constant d : std_logic_vector(7 downto 0)) is
      variable frame : std_logic_vector(7 downto 0);
    begin
      start_cond(scl, sda);
      frame := a & '0';
      for i in 7 downto 0 loop send_bit(scl, sda, frame(i)); end loop;
      recv_bit(scl, sda, ack);
      report "addr " & to_hstring(a) & " ack=" & std_logic'image(ack);
      if ack = '0' then
        for i in 7 downto 0 loop send_bit(scl, sda, d(i)); end loop;
        recv_bit(scl, sda, ack);
        report "data ack=" & std_logic'image(ack);
      end if;
      stop_cond(scl, sda);
    end;
  begin
    scl <= 'Z'; sda <= 'Z';
    wait for 100 ns;
    write_byte("1010001", x"C3");
    write_byte("1010000", x"5A");
    write_byte("1111111", x"FF");
    wait for 200 ns;
    report "got0=" & to_hstring(got(0)) & " got1=" & to_hstring(got(1)) & " scl=" & std_logic'image(scl) & " sda=" & std_logic'image(sda);
    wait;
  end process;
end;
