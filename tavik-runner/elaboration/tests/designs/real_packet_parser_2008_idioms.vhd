-- An Ethernet-like frame parser written with VHDL-2008 idioms: std_ulogic conditions without "= '1'",
-- matching case statements on opcodes with don't-cares, sequential conditional and selected
-- assignments, process (all) next-state logic, a record port with an unconstrained field whose
-- width comes from the instance, and a CRC-8 function; the bench streams frames and checks the counts.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package frame_pkg is
  type stream_t is record
    data : std_logic_vector;
    valid, last : std_ulogic;
  end record;
  type stats_t is record
    frames, dropped, bad_crc, short : natural;
    last_type : std_ulogic_vector(15 downto 0);
  end record;
  type byte_array is array (natural range <>) of std_ulogic_vector(7 downto 0);

  function crc8(crc : std_ulogic_vector(7 downto 0); byte : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector;
  function crc8_of(bytes : byte_array) return std_ulogic_vector;
end package;

package body frame_pkg is
  function crc8(crc : std_ulogic_vector(7 downto 0); byte : std_ulogic_vector(7 downto 0))
    return std_ulogic_vector is
    variable c : std_ulogic_vector(7 downto 0) := crc xor byte;
  begin
    for i in 0 to 7 loop
      c := (c(6 downto 0) & '0') xor x"07" when c(7) else c(6 downto 0) & '0';
    end loop;
    return c;
  end function;

  function crc8_of(bytes : byte_array) return std_ulogic_vector is
    variable c : std_ulogic_vector(7 downto 0) := x"00";
  begin
    for i in bytes'range loop
      c := crc8(c, bytes(i));
    end loop;
    return c;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity frame_parser is
  generic (MY_ADDR : std_ulogic_vector(7 downto 0) := x"3C");
  port (
    clk, rst : in std_ulogic;
    rx : in stream_t;
    stats : out stats_t;
    irq : out std_ulogic);
end entity;

architecture rtl of frame_parser is
  type state_t is (s_dest, s_type_hi, s_type_lo, s_payload, s_drop);
  signal state, next_state : state_t := s_dest;
  signal crc, crc_next : std_ulogic_vector(7 downto 0) := x"00";
  signal count : natural range 0 to 255 := 0;
  signal ftype : std_ulogic_vector(15 downto 0) := x"0000";
  signal st : stats_t := (0, 0, 0, 0, x"0000");
  signal byte : std_ulogic_vector(7 downto 0);
begin
  assert rx.data'length = 8 report "parser expects a byte stream" severity failure;
  byte <= rx.data;
  stats <= st;

  next_logic : process (all)
  begin
    next_state <= state;
    crc_next <= crc8(crc, byte) when rx.valid else crc;
    if rx.valid then
      case state is
        when s_dest =>
          -- Broadcast or our address; anything else is dropped.
          case? byte is
            when "11111111" => next_state <= s_type_hi;
            when "0011110-" => next_state <= s_type_hi;
            when others => next_state <= s_drop;
          end case?;
        when s_type_hi => next_state <= s_type_lo;
        when s_type_lo => next_state <= s_payload;
        when s_payload | s_drop => null;
      end case;
      if rx.last then
        next_state <= s_dest;
      end if;
    end if;
  end process;

  regs : process (clk)
    variable s : stats_t;
  begin
    if rising_edge(clk) then
      s := st;
      irq <= '0';
      if rst then
        state <= s_dest;
        crc <= x"00";
        count <= 0;
        s := (0, 0, 0, 0, x"0000");
      elsif rx.valid then
        state <= next_state;
        crc <= x"00" when rx.last else crc_next;
        count <= 0 when rx.last else count + 1;
        case state is
          when s_type_hi => ftype(15 downto 8) <= byte;
          when s_type_lo => ftype(7 downto 0) <= byte;
          when others => null;
        end case;
        if rx.last then
          if state = s_drop then
            s.dropped := s.dropped + 1;
          elsif count < 4 then
            s.short := s.short + 1;
          elsif crc_next /= x"00" then
            s.bad_crc := s.bad_crc + 1;
          else
            s.frames := s.frames + 1;
            s.last_type := ftype;
            irq <= '1' when ftype(15 downto 13) = "100" else '0';
          end if;
        end if;
      end if;
      st <= s;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.frame_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal rx : stream_t(data(7 downto 0)) := (data => x"00", valid => '0', last => '0');
  signal stats : stats_t;
  signal irq : std_ulogic;
  signal irqs : natural := 0;
  signal done : boolean := false;

  function frame(dest : std_ulogic_vector(7 downto 0); ftype : std_ulogic_vector(15 downto 0); payload : byte_array;
                 corrupt : boolean := false) return byte_array is
    constant body_bytes : byte_array := byte_array'(dest, ftype(15 downto 8), ftype(7 downto 0)) & payload;
    variable crc : std_ulogic_vector(7 downto 0) := crc8_of(body_bytes);
  begin
    if corrupt then
      crc := crc xor x"10";
    end if;
    return body_bytes & crc;
  end function;
begin
  clk <= not clk after 5 ns when not done;

  dut : entity work.frame_parser port map (clk => clk, rst => rst, rx => rx, stats => stats, irq => irq);

  irq_count : process (clk)
  begin
    if rising_edge(clk) and irq = '1' then
      irqs <= irqs + 1;
    end if;
  end process;

  stimulus : process
    procedure send(bytes : byte_array; gap : natural := 1) is
    begin
      for i in bytes'range loop
        wait until rising_edge(clk);
        rx.data <= bytes(i);
        rx.valid <= '1';
        rx.last <= '1' when i = bytes'right else '0';
      end loop;
      wait until rising_edge(clk);
      rx.valid <= '0';
      rx.last <= '0';
      for i in 1 to gap loop
        wait until rising_edge(clk);
      end loop;
    end procedure;
  begin
    wait until rising_edge(clk);
    rst <= '0';
    send(frame(x"3C", x"0800", (x"45", x"00", x"1C")));
    send(frame(x"FF", x"8100", (x"01", x"02")), 3);
    send(frame(x"3D", x"9000", (0 => x"AA")));
    send(frame(x"12", x"0800", (x"01", x"02", x"03")));
    send(frame(x"3C", x"0806", (x"DE", x"AD"), corrupt => true));
    send((x"3C", x"08"));
    send(frame(x"3C", x"86DD", (x"60", x"00", x"00", x"00", x"00", x"10")));
    wait for 30 ns;
    report "frames " & integer'image(stats.frames) & " dropped " & integer'image(stats.dropped) & " bad crc "
      & integer'image(stats.bad_crc) & " short " & integer'image(stats.short) & " last type 0x"
      & to_hstring(stats.last_type) & " irqs " & integer'image(irqs) & " crc of 123456789 0x"
      & to_hstring(crc8_of((x"31", x"32", x"33", x"34", x"35", x"36", x"37", x"38", x"39")));
    assert stats.frames = 4 and stats.dropped = 1 and stats.bad_crc = 1 and stats.short = 1
      report "unexpected statistics" severity error;
    done <= true;
    wait;
  end process;
end architecture;
