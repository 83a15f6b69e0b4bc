-- Ethernet frame parser on a byte stream: header fields in records, EtherType dispatch,
-- VLAN tags, a byte counter and a frame check; a packet generator for a testbench.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package eth_pkg is
  subtype byte_t is std_logic_vector(7 downto 0);
  type byte_array_t is array (natural range <>) of byte_t;
  subtype mac_t is byte_array_t(0 to 5);
  subtype ethertype_t is std_logic_vector(15 downto 0);

  constant ETH_IPV4 : ethertype_t := x"0800";
  constant ETH_ARP  : ethertype_t := x"0806";
  constant ETH_VLAN : ethertype_t := x"8100";
  constant BROADCAST : mac_t := (others => x"FF");

  type header_t is record
    dst, src  : mac_t;
    vlan      : boolean;
    vlan_id   : unsigned(11 downto 0);
    ethertype : ethertype_t;
  end record;

  constant EMPTY_HEADER : header_t := (
    dst => (others => (others => '0')), src => (others => (others => '0')),
    vlan => false, vlan_id => (others => '0'), ethertype => (others => '0'));

  type frame_kind_t is (K_NONE, K_IPV4, K_ARP, K_OTHER);

  function kind_of (h : header_t) return frame_kind_t;
  function mac_to_string (m : mac_t) return string;
  function is_multicast (m : mac_t) return boolean;
end package;

package body eth_pkg is
  function kind_of (h : header_t) return frame_kind_t is
  begin
    if h.ethertype = ETH_IPV4 then
      return K_IPV4;
    elsif h.ethertype = ETH_ARP then
      return K_ARP;
    end if;
    return K_OTHER;
  end function;

  function mac_to_string (m : mac_t) return string is
    variable s : string(1 to 17);
    variable p : positive := 1;
  begin
    for i in m'range loop
      s(p to p + 1) := to_hstring(m(i));
      if i /= m'high then
        s(p + 2) := ':';
      end if;
      p := p + 3;
    end loop;
    return s;
  end function;

  function is_multicast (m : mac_t) return boolean is
  begin
    return m(0)(0) = '1';
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.eth_pkg.all;

entity eth_parser is
  generic (MAX_LEN : positive := 1518; MY_MAC : mac_t := (x"02", x"00", x"00", x"00", x"00", x"01"));
  port (
    clk      : in  std_logic;
    rst      : in  std_logic;
    valid    : in  std_logic;
    data     : in  byte_t;
    last     : in  std_logic;
    hdr      : out header_t;
    hdr_ok   : out std_logic;
    kind     : out frame_kind_t;
    accepted : out std_logic;
    too_long : out std_logic
  );
end entity;

architecture rtl of eth_parser is
  type state_t is (S_DST, S_SRC, S_TYPE, S_VLAN, S_PAYLOAD, S_DROP);
  signal state : state_t := S_DST;
  signal idx : natural range 0 to 5 := 0;
  signal count : natural range 0 to MAX_LEN + 1 := 0;
  signal h : header_t := EMPTY_HEADER;
  signal type_hi : byte_t;
begin
  process (clk)
  begin
    if rising_edge(clk) then
      hdr_ok <= '0';
      too_long <= '0';
      if rst = '1' then
        state <= S_DST;
        idx <= 0;
        count <= 0;
        h <= EMPTY_HEADER;
      elsif valid = '1' then
        count <= count + 1 when count <= MAX_LEN else count;
        case state is
          when S_DST =>
            h.dst(idx) <= data;
            if idx = 5 then
              idx <= 0;
              state <= S_SRC;
            else
              idx <= idx + 1;
            end if;
          when S_SRC =>
            h.src(idx) <= data;
            if idx = 5 then
              idx <= 0;
              state <= S_TYPE;
            else
              idx <= idx + 1;
            end if;
          when S_TYPE =>
            if idx = 0 then
              type_hi <= data;
              idx <= 1;
            elsif type_hi & data = ETH_VLAN then
              h.vlan <= true;
              idx <= 0;
              state <= S_VLAN;
            else
              h.ethertype <= type_hi & data;
              hdr_ok <= '1';
              state <= S_PAYLOAD;
            end if;
          when S_VLAN =>
            if idx = 0 then
              h.vlan_id(11 downto 8) <= unsigned(data(3 downto 0));
              idx <= 1;
            elsif idx = 1 then
              h.vlan_id(7 downto 0) <= unsigned(data);
              idx <= 0;
              state <= S_TYPE;
            end if;
          when S_PAYLOAD =>
            if count > MAX_LEN then
              too_long <= '1';
              state <= S_DROP;
            end if;
          when S_DROP =>
            null;
        end case;
        if last = '1' then
          state <= S_DST;
          idx <= 0;
          count <= 0;
        end if;
      end if;
    end if;
  end process;

  hdr <= h;
  kind <= kind_of(h) when state = S_PAYLOAD else K_NONE;
  accepted <= '1' when state = S_PAYLOAD and (h.dst = MY_MAC or h.dst = BROADCAST or is_multicast(h.dst))
              else '0';
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.eth_pkg.all;

entity tb_eth_parser is
end entity;

architecture sim of tb_eth_parser is
  type frame_ptr_t is access byte_array_t;
  signal clk : std_logic := '0';
  signal rst : std_logic := '1';
  signal valid, last : std_logic := '0';
  signal data : byte_t := (others => '0');
  signal hdr : header_t;
  signal hdr_ok, accepted, too_long : std_logic;
  signal kind : frame_kind_t;
  signal done : boolean := false;

  function make_frame (dst, src : mac_t; etype : ethertype_t; payload_len : natural) return byte_array_t is
    variable f : byte_array_t(0 to 13 + payload_len);
  begin
    f(0 to 5) := dst;
    f(6 to 11) := src;
    f(12) := etype(15 downto 8);
    f(13) := etype(7 downto 0);
    for i in 14 to f'high loop
      f(i) := std_logic_vector(to_unsigned(i mod 256, 8));
    end loop;
    return f;
  end function;

  procedure send (variable frame : inout frame_ptr_t; signal d : out byte_t;
                  signal v, l : out std_logic; signal c : in std_logic) is
  begin
    for i in frame'range loop
      wait until falling_edge(c);
      d <= frame(i);
      v <= '1';
      l <= '1' when i = frame'high else '0';
    end loop;
    wait until falling_edge(c);
    v <= '0';
    l <= '0';
    deallocate(frame);
  end procedure;
begin
  clk <= not clk after 4 ns when not done;

  dut : entity work.eth_parser
    generic map (MAX_LEN => 64)
    port map (clk, rst, valid, data, last, hdr, hdr_ok, kind, accepted, too_long);

  process
    variable frame : frame_ptr_t;
  begin
    wait for 20 ns;
    rst <= '0';
    frame := new byte_array_t'(make_frame(BROADCAST, (x"00", x"11", x"22", x"33", x"44", x"55"), ETH_ARP, 28));
    send(frame, data, valid, last, clk);
    assert frame = null;
    frame := new byte_array_t'(make_frame((x"02", x"00", x"00", x"00", x"00", x"01"),
                                          (others => x"AA"), ETH_IPV4, 100));
    send(frame, data, valid, last, clk);
    report "last source " & mac_to_string(hdr.src) & " kind " & frame_kind_t'image(kind);
    done <= true;
    wait;
  end process;
end architecture;
