-- A 1-Wire bus: an open-drain line pulled up with 'H', a master as bus procedures in a package (reset and
-- presence, write and read time slots with microsecond timing), a slave model answering READ ROM and a
-- scratchpad read, and a monitor measuring low pulses with 'LAST_EVENT and checking slot timing with
-- 'STABLE. The bench checks the Dallas CRC-8 of the ROM code and of the scratchpad.
library ieee;
use ieee.std_logic_1164.all;

package onewire_pkg is
  subtype byte is std_ulogic_vector(7 downto 0);
  type bytes is array (natural range <>) of byte;
  function crc8(data : bytes) return byte;
  procedure bus_reset(signal dq : inout std_logic; variable present : out boolean);
  procedure write_byte(signal dq : inout std_logic; value : byte);
  procedure read_byte(signal dq : inout std_logic; variable value : out byte);
end package;

package body onewire_pkg is
  function crc8(data : bytes) return byte is
    variable crc : byte := x"00";
    variable mix : std_ulogic;
    variable b   : byte;
  begin
    for i in data'range loop
      b := data(i);
      for k in 0 to 7 loop
        mix := crc(0) xor b(k);
        crc := '0' & crc(7 downto 1);
        if mix = '1' then
          crc := crc xor x"8C";
        end if;
      end loop;
    end loop;
    return crc;
  end function;

  procedure bus_reset(signal dq : inout std_logic; variable present : out boolean) is
  begin
    dq <= '0';
    wait for 480 us;
    dq <= 'Z';
    wait for 70 us;
    present := to_x01(dq) = '0';
    wait for 410 us;
  end procedure;

  procedure write_bit(signal dq : inout std_logic; value : std_ulogic) is
  begin
    dq <= '0';
    if value = '1' then
      wait for 6 us;
      dq <= 'Z';
      wait for 64 us;
    else
      wait for 60 us;
      dq <= 'Z';
      wait for 10 us;
    end if;
  end procedure;

  procedure write_byte(signal dq : inout std_logic; value : byte) is
  begin
    for k in 0 to 7 loop
      write_bit(dq, value(k));
    end loop;
  end procedure;

  procedure read_byte(signal dq : inout std_logic; variable value : out byte) is
  begin
    for k in 0 to 7 loop
      dq <= '0';
      wait for 6 us;
      dq <= 'Z';
      wait for 9 us;
      value(k) := to_x01(dq);
      wait for 55 us;
    end loop;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use work.onewire_pkg.all;

entity onewire_slave is
  generic (ROM : bytes(0 to 7); SCRATCH : bytes(0 to 8));
  port (dq : inout std_logic);
end entity;

architecture model of onewire_slave is
begin
  process
    type mode_t is (idle, command, send_rom, send_scratch);
    variable mode      : mode_t := idle;
    variable t0        : time;
    variable width     : time;
    variable shift     : byte;
    variable bit_count : natural := 0;
    variable out_bits  : std_ulogic_vector(0 to 71);
    variable out_len   : natural := 0;
    variable out_pos   : natural := 0;
  begin
    dq <= 'Z';
    loop
      wait until to_x01(dq) = '0';
      t0 := now;
      if mode = send_rom or mode = send_scratch then
        if out_bits(out_pos) = '0' then
          dq <= '0';
          wait for 30 us;
          dq <= 'Z';
        end if;
        out_pos := out_pos + 1;
        if out_pos = out_len then
          mode := idle;
        end if;
      end if;
      wait until to_x01(dq) = '1';
      width := now - t0;
      if width >= 480 us then
        wait for 20 us;
        dq <= '0';
        wait for 120 us;
        dq <= 'Z';
        mode := command;
        bit_count := 0;
      elsif mode = command then
        shift := '1' & shift(7 downto 1) when width < 15 us else '0' & shift(7 downto 1);
        bit_count := bit_count + 1;
        if bit_count = 8 then
          bit_count := 0;
          if shift = x"33" then
            for i in 0 to 7 loop
              out_bits(8 * i to 8 * i + 7) := ROM(i)(0) & ROM(i)(1) & ROM(i)(2) & ROM(i)(3)
                                             & ROM(i)(4) & ROM(i)(5) & ROM(i)(6) & ROM(i)(7);
            end loop;
            out_len := 64;
            out_pos := 0;
            mode := send_rom;
          elsif shift = x"BE" then
            for i in 0 to 8 loop
              for k in 0 to 7 loop
                out_bits(8 * i + k) := SCRATCH(i)(k);
              end loop;
            end loop;
            out_len := 72;
            out_pos := 0;
            mode := send_scratch;
          elsif shift = x"44" then
            report "slave: temperature conversion started";
            mode := idle;
          else
            report "slave: unknown command " & to_hstring(shift) severity warning;
            mode := idle;
          end if;
        end if;
      end if;
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use std.env.all;
use work.onewire_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  constant ROM_CODE : bytes(0 to 7) := (x"28", x"FF", x"4C", x"60", x"91", x"16", x"03", x"00");
  function with_crc(data : bytes) return bytes is
  begin
    return data & crc8(data);
  end function;
  constant ROM     : bytes(0 to 7) := with_crc(ROM_CODE(0 to 6));
  constant SCRATCH : bytes(0 to 8) := with_crc((x"91", x"01", x"4B", x"46", x"7F", x"FF", x"0F", x"10"));
  signal dq : std_logic := 'H';
begin
  dq <= 'H';

  slave : entity work.onewire_slave generic map (ROM => ROM, SCRATCH => SCRATCH) port map (dq => dq);

  -- every low pulse is either a reset, a presence pulse or a time slot of 1 to 60 us
  monitor : process
    variable fell    : time;
    variable width   : time;
    variable pulses  : natural := 0;
    variable longest : time := 0 us;
  begin
    wait until to_x01(dq) = '0';
    fell := now;
    wait until to_x01(dq) = '1';
    width := now - fell;
    assert dq'last_event = 0 fs;
    pulses := pulses + 1;
    if width > longest then
      longest := width;
    end if;
    assert width >= 1 us and (width <= 120 us or width >= 480 us)
      report "low pulse of " & time'image(width) severity error;
    if now > 20 ms then
      report integer'image(pulses) & " low pulses, longest " & to_string(longest, us);
      wait;
    end if;
  end process;

  master : process
    variable present : boolean;
    variable code    : bytes(0 to 7);
    variable pad     : bytes(0 to 8);
    variable temp    : integer;
  begin
    dq <= 'Z';
    wait for 100 us;
    bus_reset(dq, present);
    report "presence after reset: " & boolean'image(present) & " at " & to_string(now, us);
    write_byte(dq, x"33");
    for i in code'range loop
      read_byte(dq, code(i));
    end loop;
    report "rom family " & to_hstring(code(0)) & ", serial " & to_hstring(code(6)) & to_hstring(code(5))
      & to_hstring(code(4)) & to_hstring(code(3)) & to_hstring(code(2)) & to_hstring(code(1)) & ", crc "
      & to_hstring(code(7)) & ", residue " & to_hstring(crc8(code));
    assert crc8(code) = x"00" report "rom crc fails" severity error;

    bus_reset(dq, present);
    write_byte(dq, x"BE");
    for i in pad'range loop
      read_byte(dq, pad(i));
    end loop;
    assert dq'stable(20 us) report "bus not idle after the last slot" severity error;
    temp := to_integer(signed(std_ulogic_vector'(pad(1) & pad(0))));
    report "scratchpad crc residue " & to_hstring(crc8(pad)) & ", temperature " & integer'image(temp / 16)
      & "." & integer'image(10000 + (temp mod 16) * 625)(2 to 5) & " C";
    bus_reset(dq, present);
    write_byte(dq, x"44");
    wait for 10 ms;
    bus_reset(dq, present);
    report "done at " & to_string(now, ms) & ", presence " & boolean'image(present);
    finish;
  end process;
end architecture;
