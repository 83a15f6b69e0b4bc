library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package bus_pkg is
  type bus_rec_t is record
    req   : std_logic;
    ack   : std_logic;
    wr    : std_logic;
    addr  : std_logic_vector(7 downto 0);
    wdata : std_logic_vector(15 downto 0);
    rdata : std_logic_vector(15 downto 0);
  end record;
  constant bus_idle : bus_rec_t := (req => 'Z', ack => 'Z', wr => 'Z', addr => (others => 'Z'),
                                    wdata => (others => 'Z'), rdata => (others => 'Z'));
  procedure write_bus(signal b : inout bus_rec_t; addr : natural; data : std_logic_vector(15 downto 0));
  procedure read_bus(signal b : inout bus_rec_t; addr : natural; data : out std_logic_vector(15 downto 0));
end package;

package body bus_pkg is
  procedure write_bus(signal b : inout bus_rec_t; addr : natural; data : std_logic_vector(15 downto 0)) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    b.wdata <= data;
    b.wr <= '1';
    b.req <= '1';
    wait until b.ack = '1' for 100 ns;
    assert b.ack = '1' report "write timeout at addr " & integer'image(addr) severity error;
    b.req <= '0';
    if b.ack /= '0' then
      wait until b.ack = '0';
    end if;
  end procedure;
  procedure read_bus(signal b : inout bus_rec_t; addr : natural; data : out std_logic_vector(15 downto 0)) is
  begin
    b.addr <= std_logic_vector(to_unsigned(addr, 8));
    b.wr <= '0';
    b.req <= '1';
    wait until b.ack = '1' for 100 ns;
    assert b.ack = '1' report "read timeout at addr " & integer'image(addr) severity error;
    data := b.rdata;
    b.req <= '0';
    if b.ack /= '0' then
      wait until b.ack = '0';
    end if;
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.bus_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal bus_s : bus_rec_t := bus_idle;
begin
  -- responder: a small memory of 16 words that acknowledges two ns after a request
  responder : process
    type mem_t is array (0 to 15) of std_logic_vector(15 downto 0);
    variable mem : mem_t := (others => x"0000");
    variable idx : natural;
  begin
    bus_s <= bus_idle;
    bus_s.ack <= '0';
    loop
      wait until bus_s.req = '1';
      wait for 2 ns;
      idx := to_integer(unsigned(bus_s.addr));
      if idx > 15 then
        report "no slave at " & to_hstring(bus_s.addr) severity warning;
        wait until bus_s.req = '0';
        next;
      end if;
      if bus_s.wr = '1' then
        mem(idx) := bus_s.wdata;
      else
        bus_s.rdata <= mem(idx);
      end if;
      bus_s.ack <= '1';
      wait until bus_s.req = '0';
      bus_s.ack <= '0';
      bus_s.rdata <= (others => 'Z');
    end loop;
  end process;

  master : process
    variable d : std_logic_vector(15 downto 0);
  begin
    bus_s <= bus_idle;
    bus_s.req <= '0';
    wait for 5 ns;
    for i in 0 to 3 loop
      write_bus(bus_s, i * 3, std_logic_vector(to_unsigned(1000 + i, 16)));
    end loop;
    for i in 3 downto 0 loop
      read_bus(bus_s, i * 3, d);
      report "read " & integer'image(i * 3) & " -> " & integer'image(to_integer(unsigned(d))) & " at " & time'image(now);
      assert unsigned(d) = 1000 + i report "bad data" severity error;
    end loop;
    read_bus(bus_s, 1, d);
    report "unwritten word " & to_hstring(d);
    report "rdata between transfers " & to_string(bus_s.rdata) & " ack " & std_logic'image(bus_s.ack);
    read_bus(bus_s, 200, d);
    report "after timeout at " & time'image(now);
    std.env.stop(0);
  end process;
end architecture;
