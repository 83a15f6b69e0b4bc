library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.crc32_pkg.all;

package eth_pkg is
  subtype mac_t is std_logic_vector(47 downto 0);
  subtype ethertype_t is std_logic_vector(15 downto 0);

  constant ETH_IPV4      : ethertype_t := x"0800";
  constant ETH_ARP       : ethertype_t := x"0806";
  constant ETH_VLAN      : ethertype_t := x"8100";
  constant MAC_BROADCAST : mac_t := (others => '1');
  constant PREAMBLE_BYTE : byte_t := x"55";
  constant SFD_BYTE      : byte_t := x"D5";
  constant PREAMBLE_LEN  : positive := 7;
  constant HEADER_LEN    : positive := 14;
  constant MIN_PAYLOAD   : positive := 46;
  constant IFG_LEN       : positive := 12;

  type eth_header_t is record
    dst       : mac_t;
    src       : mac_t;
    ethertype : ethertype_t;
  end record;

  type frame_info_t is record
    valid     : std_logic;
    fcs_ok    : boolean;
    header    : eth_header_t;
    length    : natural;     -- bytes from the destination to the check sequence, both included
  end record;

  function header_byte(h : eth_header_t; i : natural) return byte_t;
  function mac_image(m : mac_t) return string;
  -- The bytes of a frame on the wire after the start delimiter: header, payload padded, check sequence.
  function frame_bytes(h : eth_header_t; payload : byte_array_t) return byte_array_t;
end package;

package body eth_pkg is
  function header_byte(h : eth_header_t; i : natural) return byte_t is
    constant flat : std_logic_vector(111 downto 0) := h.dst & h.src & h.ethertype;
  begin
    return flat(111 - 8 * i downto 104 - 8 * i);
  end function;

  function mac_image(m : mac_t) return string is
    variable s : string(1 to 17);
    constant hex : string(1 to 16) := "0123456789abcdef";
  begin
    for i in 0 to 5 loop
      s(3 * i + 1) := hex(to_integer(unsigned(m(47 - 8 * i downto 44 - 8 * i))) + 1);
      s(3 * i + 2) := hex(to_integer(unsigned(m(43 - 8 * i downto 40 - 8 * i))) + 1);
      if i < 5 then
        s(3 * i + 3) := ':';
      end if;
    end loop;
    return s;
  end function;

  function frame_bytes(h : eth_header_t; payload : byte_array_t) return byte_array_t is
    constant body_len : natural := HEADER_LEN + maximum(payload'length, MIN_PAYLOAD);
    variable f        : byte_array_t(0 to body_len + 3) := (others => x"00");
  begin
    for i in 0 to HEADER_LEN - 1 loop
      f(i) := header_byte(h, i);
    end loop;
    for i in 0 to payload'length - 1 loop
      f(HEADER_LEN + i) := payload(payload'low + i);
    end loop;
    f(body_len to body_len + 3) := fcs_bytes(crc32(f(0 to body_len - 1)));
    return f;
  end function;
end package body;
