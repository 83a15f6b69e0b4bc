-- A packet parser over a byte stream: header fields and payload held in records whose elements are
-- unconstrained arrays, constrained per use (VHDL-2008). Packets are built by functions returning such
-- records, serialized with a checksum, streamed into a parser entity whose ports are constrained
-- record subtypes, and compared field by field.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package packet_pkg is
  subtype byte is std_logic_vector(7 downto 0);
  type byte_array is array (natural range <>) of byte;

  type header_t is record
    kind   : std_logic_vector;
    length : unsigned;
    tag    : string;
  end record;

  type packet_t is record
    hdr     : header_t;
    payload : byte_array;
  end record;

  subtype header_std is header_t(kind(3 downto 0), length(7 downto 0), tag(1 to 2));
  constant MAX_PAYLOAD : positive := 16;
  subtype packet_std is packet_t(hdr(kind(3 downto 0), length(7 downto 0), tag(1 to 2)),
                                 payload(0 to MAX_PAYLOAD - 1));

  function make_packet(kind : natural; tag : string; payload : byte_array) return packet_t;
  function serialize(p : packet_t) return byte_array;
  function checksum(b : byte_array) return byte;
  function describe(h : header_t) return string;
end package;

package body packet_pkg is
  function make_packet(kind : natural; tag : string; payload : byte_array) return packet_t is
    variable p : packet_t(hdr(kind(3 downto 0), length(7 downto 0), tag(1 to tag'length)),
                          payload(0 to payload'length - 1));
  begin
    p.hdr.kind := std_logic_vector(to_unsigned(kind, 4));
    p.hdr.length := to_unsigned(payload'length, 8);
    p.hdr.tag := tag;
    p.payload := payload;
    return p;
  end function;

  function checksum(b : byte_array) return byte is
    variable s : unsigned(7 downto 0) := x"00";
  begin
    for i in b'range loop
      s := s + unsigned(b(i));
    end loop;
    return std_logic_vector(not s);
  end function;

  -- wire format: sync 0xA5, kind in the low nibble, length, two tag characters, payload, checksum
  function serialize(p : packet_t) return byte_array is
    constant n : natural := p.payload'length;
    variable r : byte_array(0 to n + 5);
  begin
    r(0) := x"A5";
    r(1) := "0000" & p.hdr.kind;
    r(2) := std_logic_vector(p.hdr.length);
    r(3) := std_logic_vector(to_unsigned(character'pos(p.hdr.tag(p.hdr.tag'low)), 8));
    r(4) := std_logic_vector(to_unsigned(character'pos(p.hdr.tag(p.hdr.tag'high)), 8));
    r(5 to n + 4) := p.payload;
    r(n + 5) := checksum(r(1 to n + 4));
    return r;
  end function;

  function describe(h : header_t) return string is
  begin
    return "kind " & to_hstring(h.kind) & " len " & integer'image(to_integer(h.length)) & " tag " & h.tag;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity packet_parser is
  port (clk, rst : in std_logic;
        valid : in std_logic; data : in byte;
        pkt : out packet_std; pkt_valid : out std_logic; bad_checksum : out std_logic);
end entity;

architecture rtl of packet_parser is
  type state_t is (SYNC, KIND, LEN, TAG0, TAG1, PAYLOAD, CHECK);
  signal state : state_t := SYNC;
  signal cur : packet_std;
  signal idx : natural range 0 to MAX_PAYLOAD := 0;
  signal sum : unsigned(7 downto 0) := x"00";
begin
  process (clk)
  begin
    if rising_edge(clk) then
      pkt_valid <= '0';
      bad_checksum <= '0';
      if rst = '1' then
        state <= SYNC;
      elsif valid = '1' then
        if state /= SYNC and state /= CHECK then
          sum <= sum + unsigned(data);
        end if;
        case state is
          when SYNC =>
            sum <= x"00";
            if data = x"A5" then state <= KIND; end if;
          when KIND =>
            cur.hdr.kind <= data(3 downto 0);
            state <= LEN;
          when LEN =>
            cur.hdr.length <= unsigned(data);
            idx <= 0;
            state <= TAG0;
          when TAG0 =>
            cur.hdr.tag(1) <= character'val(to_integer(unsigned(data)));
            state <= TAG1;
          when TAG1 =>
            cur.hdr.tag(2) <= character'val(to_integer(unsigned(data)));
            cur.payload <= (others => x"00");
            if cur.hdr.length = 0 then state <= CHECK; else state <= PAYLOAD; end if;
          when PAYLOAD =>
            cur.payload(idx) <= data;
            if idx + 1 = to_integer(cur.hdr.length) then state <= CHECK; end if;
            idx <= idx + 1;
          when CHECK =>
            if std_logic_vector(not sum) = data then
              pkt <= cur;
              pkt_valid <= '1';
            else
              bad_checksum <= '1';
            end if;
            state <= SYNC;
        end case;
      end if;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.packet_pkg.all;

entity tb is
end entity;

architecture bench of tb is
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid, pkt_valid, bad_checksum : std_logic := '0';
  signal data : byte := x"00";
  signal pkt : packet_std;
  signal stop : boolean := false;
  signal good_seen, bad_seen : natural := 0;
begin
  clk <= not clk after 5 ns when not stop else '0';
  dut : entity work.packet_parser port map (clk, rst, valid, data, pkt, pkt_valid, bad_checksum);

  counter : process (clk)
  begin
    if rising_edge(clk) then
      if pkt_valid = '1' then good_seen <= good_seen + 1; end if;
      if bad_checksum = '1' then bad_seen <= bad_seen + 1; end if;
    end if;
  end process;

  stim : process
    variable errors : natural := 0;

    procedure stream(bytes : byte_array) is
    begin
      for i in bytes'range loop
        valid <= '1';
        data <= bytes(i);
        wait until rising_edge(clk);
      end loop;
      valid <= '0';
      wait until rising_edge(clk);
    end procedure;

    procedure send_and_check(p : packet_t) is
      constant wire : byte_array := serialize(p);
      constant n : natural := p.payload'length;
    begin
      stream(wire);
      wait until falling_edge(clk);
      if pkt.hdr /= p.hdr or pkt.payload(0 to n - 1) /= p.payload then
        errors := errors + 1;
        report "parsed " & describe(pkt.hdr) & ", sent " & describe(p.hdr) severity error;
      else
        report "parsed " & describe(pkt.hdr) & " (" & integer'image(wire'length) & " bytes on the wire)";
      end if;
    end procedure;

    constant P1 : packet_t := make_packet(3, "ab", (x"01", x"02", x"03"));
    variable corrupt : byte_array(0 to 9);
  begin
    assert P1.payload'length = 3 and P1.hdr.tag'length = 2 and P1.hdr.length'left = 7
      report "constrained by the function" severity error;
    wait until rising_edge(clk);
    rst <= '0';
    send_and_check(P1);
    send_and_check(make_packet(16#C#, "zz", (x"DE", x"AD", x"BE", x"EF", x"00", x"FF", x"10", x"20")));
    send_and_check(make_packet(0, "e0", (0 => x"7F")));
    -- idle noise before a sync, then a corrupted packet, then a good one
    stream((x"00", x"13", x"37"));
    corrupt := serialize(make_packet(5, "xy", (x"11", x"22", x"33", x"44")));
    corrupt(6) := x"99";
    stream(corrupt);
    send_and_check(make_packet(15, "OK", (x"0F", x"F0")));
    wait until rising_edge(clk);
    report "packets: " & integer'image(good_seen) & " good, " & integer'image(bad_seen) & " bad checksum, "
           & integer'image(errors) & " mismatches";
    assert good_seen = 4 and bad_seen = 1 report "packet counts" severity error;
    stop <= true;
    wait;
  end process;
end architecture;
