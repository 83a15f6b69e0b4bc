-- Older bus model with guarded signals: a bus of kind bus and a register signal, disconnection
-- specifications, blocks whose guards select the source, and a monitor counting the bus transactions.
-- A guarded assignment resumes when its GUARD changes or a signal of its waveform has an event, not on
-- every event of the signals its guard expression reads.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
end tb;

architecture t of tb is
  subtype byte is std_logic_vector(7 downto 0);
  signal sel : natural := 0;
  signal data_bus : byte bus;
  signal reg_s : std_logic register := '0';
  disconnect data_bus : byte after 2 ns;
  disconnect reg_s : std_logic after 1 ns;
  signal tr_count, reg_count : natural := 0;
  signal src : byte := x"C3";
  signal follow : byte bus;
begin
  src1 : block (sel = 1)
  begin
    data_bus <= guarded x"A1";
    reg_s <= guarded '1';
  end block;

  src2 : block (sel = 2)
  begin
    data_bus <= guarded x"B2" after 1 ns;
  end block;

  src3 : block (sel >= 1)
  begin
    follow <= guarded src when sel = 3 else not src;
  end block;

  mon : process (data_bus'transaction)
  begin
    tr_count <= tr_count + 1;
    report "bus transaction at " & time'image(now) & " value " & to_hstring(data_bus);
  end process;

  mon_follow : process (follow'transaction, reg_s'transaction)
  begin
    if follow'active then
      report "follow transaction at " & time'image(now) & " value " & to_hstring(follow);
    end if;
    if reg_s'active then
      reg_count <= reg_count + 1;
    end if;
  end process;

  process
    type naturals is array (natural range <>) of natural;
    constant steps : naturals := (0, 1, 2, 0, 3, 2, 0);
  begin
    for i in steps'range loop
      sel <= steps(i);
      wait for 3 ns;
      if i = 4 then src <= x"5A"; end if;
      wait for 2 ns;
      report "sel " & integer'image(sel) & " bus " & to_hstring(data_bus) & " reg " & std_logic'image(reg_s)
        & " follow " & to_hstring(follow) & " last_event " & time'image(data_bus'last_event);
    end loop;
    report "bus transactions " & integer'image(tr_count) & ", register transactions " & integer'image(reg_count);
    wait;
  end process;
end t;
