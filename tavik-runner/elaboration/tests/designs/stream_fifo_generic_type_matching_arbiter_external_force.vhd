-- A stream FIFO of generic element type with a checker, a priority arbiter and probes.
library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;

package stream_pkg is
  type beat_t is record
    data : std_ulogic_vector;
    last : std_ulogic;
    id   : unsigned;
  end record;
  subtype beat8_t is beat_t(data(7 downto 0), id(1 downto 0));
  type beat8_array is array (natural range <>) of beat8_t;
  function image(b : beat_t) return string;
end package;

package body stream_pkg is
  function image(b : beat_t) return string is
  begin
    return "{" & to_hstring(b.data) & (1 to 1 => '/') & to_string(b.last) & "/" & to_string(to_integer(b.id)) & "}";
  end;
end package body;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity gfifo is
  generic (type elem_t; DEPTH : positive := 4);
  port (
    clk, rst : in std_ulogic;
    in_valid : in std_ulogic; in_ready : out std_ulogic; in_data : in elem_t;
    out_valid : out std_ulogic; out_ready : in std_ulogic; out_data : out elem_t;
    level : out natural);
end;
architecture rtl of gfifo is
  type mem_t is array (0 to DEPTH - 1) of elem_t;
  signal mem : mem_t;
  signal rd, wr : natural range 0 to DEPTH - 1 := 0;
  signal count : natural range 0 to DEPTH := 0;
begin
  in_ready <= '1' when count < DEPTH else '0';
  out_valid <= '0' when count = 0 else '1';
  out_data <= mem(rd);
  level <= count;
  process (clk)
    variable push, pop : boolean;
  begin
    if rising_edge(clk) then
      if rst then
        rd <= 0; wr <= 0; count <= 0;
      else
        push := (in_valid and in_ready) = '1';
        pop := (out_valid and out_ready) = '1';
        if push then mem(wr) <= in_data; wr <= (wr + 1) mod DEPTH; end if;
        if pop then rd <= (rd + 1) mod DEPTH; end if;
        if push and not pop then count <= count + 1;
        elsif pop and not push then count <= count - 1;
        end if;
      end if;
    end if;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
entity arbiter is
  port (req : in std_ulogic_vector(3 downto 0); grant : out std_ulogic_vector(3 downto 0); idx : out integer);
end;
architecture rtl of arbiter is
begin
  process (all) begin
    case? req is
      when "---1" => grant <= "0001"; idx <= 0;
      when "--10" => grant <= "0010"; idx <= 1;
      when "-100" => grant <= "0100"; idx <= 2;
      when "1000" => grant <= "1000"; idx <= 3;
      when others => grant <= "0000"; idx <= -1;
    end case?;
  end process;
end;

library ieee;
use ieee.std_logic_1164.all, ieee.numeric_std.all;
use work.stream_pkg.all;
use std.env.all;
entity tb is end;
architecture sim of tb is
  signal clk : std_ulogic := '0';
  signal rst : std_ulogic := '1';
  signal in_valid, in_ready, out_valid, out_ready : std_ulogic := '0';
  signal in_data, out_data : beat8_t;
  signal level : natural;
  signal req, grant : std_ulogic_vector(3 downto 0) := "0000";
  signal idx : integer;
  signal done : boolean := false;
  constant beats : beat8_array := (
    (x"11", '0', "00"), (x"22", '0', "01"), (x"33", '1', "10"),
    (x"44", '0', "11"), (x"55", '1', "00"), (x"66", '1', "01"));
  signal seen : natural := 0;
  signal max_level : natural := 0;
begin
  clk <= not clk after 5 ns when not done;
  f : entity work.gfifo generic map (elem_t => beat8_t, DEPTH => 3)
    port map (clk, rst, in_valid, in_ready, in_data, out_valid, out_ready, out_data, level);
  a : entity work.arbiter port map (req => req, grant => grant, idx => idx);

  producer : process
  begin
    wait until rising_edge(clk); rst <= '0';
    for i in beats'range loop
      in_valid <= '1'; in_data <= beats(i);
      wait until rising_edge(clk) and in_ready = '1';
    end loop;
    in_valid <= '0';
    wait;
  end process;

  consumer : process (clk)
    variable toggle : boolean := false;
  begin
    if rising_edge(clk) then
      toggle := not toggle;
      out_ready <= '1' when toggle else '0';
      if out_valid and out_ready then
        assert out_data = beats(seen)
          report "beat " & integer'image(seen) & " got " & image(out_data) severity error;
        report "beat " & integer'image(seen) & " " & image(out_data) & " level " & integer'image(level);
        seen <= seen + 1;
      end if;
      max_level <= maximum(max_level, level);
    end if;
  end process;

  arb : process
    type req_list is array (natural range <>) of std_ulogic_vector(3 downto 0);
    constant reqs : req_list := ("0000", "1010", "1100", "1000", "0111", "HL00", "X001");
  begin
    for i in reqs'range loop
      req <= reqs(i);
      wait for 1 ns;
      report "req " & to_string(req) & " grant " & to_string(grant) & " idx " & integer'image(idx);
    end loop;
    wait;
  end process;

  finisher : process
    alias cnt is << signal f.count : natural range 0 to 3 >>;
  begin
    wait until seen = beats'length for 1 us;
    report "seen " & integer'image(seen) & " max level " & integer'image(max_level) &
           " fifo count " & integer'image(cnt);
    cnt <= force 0;
    wait for 1 ns;
    report "forced level " & integer'image(level) & " out_valid " & to_string(out_valid);
    done <= true;
    wait for 20 ns;
    finish;
  end process;
end;
