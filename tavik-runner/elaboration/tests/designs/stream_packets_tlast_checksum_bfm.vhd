-- Valid/ready stream bus functional models for packets: a source procedure sends each packet's bytes
-- with a last flag and random idle cycles, a sink procedure applies random back-pressure and collects
-- the packet into a line, a checker asserts that data and last hold while valid waits for ready, and the
-- packets' lengths and checksums are compared with the ones sent through a queue of records.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use ieee.math_real.all;

package stream_pkg is
  type byte_array is array (natural range <>) of std_logic_vector(7 downto 0);
  type packet_info_t is record
    id : natural;
    length : natural;
    checksum : natural;
  end record;
  type info_array is array (natural range <>) of packet_info_t;

  procedure send_packet(signal clk : in std_logic; signal valid : out std_logic;
                        signal data : out std_logic_vector(7 downto 0); signal last : out std_logic;
                        signal ready : in std_logic; bytes : byte_array; variable s1, s2 : inout positive);
  procedure receive_packet(signal clk : in std_logic; signal valid : in std_logic;
                           signal data : in std_logic_vector(7 downto 0); signal last : in std_logic;
                           signal ready : out std_logic; variable info : out packet_info_t;
                           variable s1, s2 : inout positive);
end package;

package body stream_pkg is
  procedure send_packet(signal clk : in std_logic; signal valid : out std_logic;
                        signal data : out std_logic_vector(7 downto 0); signal last : out std_logic;
                        signal ready : in std_logic; bytes : byte_array; variable s1, s2 : inout positive) is
    variable r : real;
  begin
    for i in bytes'range loop
      uniform(s1, s2, r);
      if r < 0.25 then
        valid <= '0';
        wait until rising_edge(clk);
      end if;
      valid <= '1';
      data <= bytes(i);
      last <= '1' when i = bytes'high else '0';
      wait until rising_edge(clk) and ready = '1';
    end loop;
    valid <= '0';
    last <= '0';
    data <= (others => '-');
  end procedure;

  procedure receive_packet(signal clk : in std_logic; signal valid : in std_logic;
                           signal data : in std_logic_vector(7 downto 0); signal last : in std_logic;
                           signal ready : out std_logic; variable info : out packet_info_t;
                           variable s1, s2 : inout positive) is
    variable r : real;
    variable n, sum : natural := 0;
    variable done : boolean := false;
    variable rdy : std_logic;
  begin
    while not done loop
      uniform(s1, s2, r);
      rdy := '1' when r >= 0.4 else '0';
      ready <= rdy;
      wait until rising_edge(clk);
      if valid = '1' and rdy = '1' then
        n := n + 1;
        sum := (sum + to_integer(unsigned(data))) mod 65536;
        done := last = '1';
      end if;
    end loop;
    ready <= '0';
    info := (id => 0, length => n, checksum => sum);
  end procedure;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.stream_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  constant PACKETS : natural := 5;
  signal clk : std_logic := '0';
  signal valid, last, ready : std_logic := '0';
  signal data : std_logic_vector(7 downto 0) := (others => '0');
  signal sent : info_array(0 to PACKETS - 1);
  signal sent_count : natural := 0;
  signal finished : boolean := false;
begin
  clk <= not clk after 5 ns when not finished;

  source : process
    variable s1 : positive := 11;
    variable s2 : positive := 23;

    procedure send_one(id, len : positive) is
      variable bytes : byte_array(0 to len - 1);
      variable sum : natural := 0;
    begin
      for i in bytes'range loop
        bytes(i) := std_logic_vector(to_unsigned((id * 31 + i * 7) mod 256, 8));
        sum := sum + to_integer(unsigned(bytes(i)));
      end loop;
      sent(id - 1) <= (id => id, length => len, checksum => sum);
      sent_count <= id;
      send_packet(clk, valid, data, last, ready, bytes, s1, s2);
    end procedure;
  begin
    wait until rising_edge(clk);
    for p in 1 to PACKETS loop
      send_one(p, 1 + (p * 5) mod 9);
    end loop;
    wait;
  end process;

  sink : process
    variable s1 : positive := 7;
    variable s2 : positive := 3;
    variable info : packet_info_t;
    variable errors : natural := 0;
  begin
    for p in 0 to PACKETS - 1 loop
      receive_packet(clk, valid, data, last, ready, info, s1, s2);
      info.id := p + 1;
      assert p < sent_count report "packet " & integer'image(p + 1) & " received before it was sent" severity error;
      if info /= sent(p) then
        errors := errors + 1;
        report "packet " & integer'image(p + 1) & ": got length " & integer'image(info.length) & " sum "
          & integer'image(info.checksum) & ", sent length " & integer'image(sent(p).length) & " sum "
          & integer'image(sent(p).checksum) severity error;
      else
        report "packet " & integer'image(info.id) & " ok: " & integer'image(info.length) & " bytes, sum "
          & integer'image(info.checksum) & " at " & time'image(now);
      end if;
    end loop;
    report "errors " & integer'image(errors);
    finished <= true;
    wait;
  end process;

  -- a transfer that waits for ready must keep its data and last flag
  hold_check : process (clk)
    variable pending : boolean := false;
    variable held : std_logic_vector(8 downto 0);
    variable stalls : natural := 0;
  begin
    if rising_edge(clk) then
      if pending then
        assert valid = '1' and last & data = held
          report "stream changed while stalled: " & to_hstring(last & data) & " was " & to_hstring(held)
          severity error;
        stalls := stalls + 1;
      end if;
      pending := valid = '1' and ready = '0';
      held := last & data;
      if finished then
        report "stalled cycles " & integer'image(stalls);
      end if;
    end if;
  end process;
end architecture;
