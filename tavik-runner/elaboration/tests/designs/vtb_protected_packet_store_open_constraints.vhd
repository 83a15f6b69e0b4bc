-- A protected packet store whose methods take and return records with unconstrained fields, ports
-- whose record subtypes are constrained by the actual or partly with open, and a comparison of the
-- stored and the received packets.
library ieee;
use ieee.std_logic_1164.all;

package pkt_pkg is
  type pkt_t is record
    hdr : std_logic_vector;
    body_bytes : std_logic_vector;
  end record;
  type pkt_list_t is array (natural range <>) of pkt_t;

  type store_t is protected
    procedure add(p : pkt_t);
    impure function get(i : natural) return pkt_t;
    impure function count return natural;
    impure function longest return natural;
  end protected;
end package;

package body pkt_pkg is
  type store_t is protected body
    type pkt_ptr is access pkt_t;
    type slots_t is array (0 to 7) of pkt_ptr;
    variable slots : slots_t;
    variable n : natural := 0;
    procedure add(p : pkt_t) is
    begin
      slots(n) := new pkt_t'(p);
      n := n + 1;
    end procedure;
    impure function get(i : natural) return pkt_t is
    begin
      return slots(i).all;
    end function;
    impure function count return natural is
    begin
      return n;
    end function;
    impure function longest return natural is
      variable m : natural := 0;
    begin
      for i in 0 to n - 1 loop
        if slots(i).body_bytes'length > m then
          m := slots(i).body_bytes'length;
        end if;
      end loop;
      return m;
    end function;
  end protected body;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity framer is
  port (
    pkt_in : in pkt_t;
    list_out : out pkt_list_t(open)(hdr(3 downto 0), body_bytes(7 downto 0))
  );
end entity;

architecture rtl of framer is
begin
  process (pkt_in)
  begin
    for i in list_out'range loop
      list_out(i).hdr <= pkt_in.hdr(3 downto 0) xor std_logic_vector(to_unsigned(i, 4));
      list_out(i).body_bytes <= pkt_in.body_bytes(8 * i + 7 downto 8 * i);
    end loop;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.pkt_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal src : pkt_t(hdr(7 downto 0), body_bytes(23 downto 0));
  signal frames : pkt_list_t(0 to 2)(hdr(3 downto 0), body_bytes(7 downto 0));
  shared variable store : store_t;
begin
  dut : entity work.framer port map (pkt_in => src, list_out => frames);

  process
    variable p : pkt_t(hdr(3 downto 0), body_bytes(7 downto 0));
    variable bad : natural := 0;
  begin
    store.add((hdr => x"A5", body_bytes => x"112233"));
    store.add((hdr => "1", body_bytes => x"4455667788"));
    report "stored " & integer'image(store.count) & " longest body " & integer'image(store.longest) &
      " second header length " & integer'image(store.get(1).hdr'length);
    src <= store.get(0);
    wait for 1 ns;
    for i in frames'range loop
      p := frames(i);
      report "frame " & integer'image(i) & " hdr " & to_string(p.hdr) & " body " & to_hstring(p.body_bytes);
      if p.body_bytes /= src.body_bytes(8 * i + 7 downto 8 * i) then
        bad := bad + 1;
      end if;
    end loop;
    report "frame range " & integer'image(frames'left) & " to " & integer'image(frames'right) & ", bad " &
      integer'image(bad);
    -- The second packet does not fit the signal.
    src <= store.get(1);
    wait;
  end process;
end architecture;
