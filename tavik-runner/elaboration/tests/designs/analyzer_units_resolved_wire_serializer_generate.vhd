-- A small UART-like serializer bench mixing physical types, resolution, overloads and generate.
package units_pkg is
  type baud is range 0 to 1e9 units
    bps;
    kbps = 1000 bps;
    mbps = 1000 kbps;
  end units;
  type wire is ('0', '1', 'Z', 'X');
  type wire_vector is array (natural range <>) of wire;
  function resolve_wire(v : wire_vector) return wire;
  subtype rwire is resolve_wire wire;
  type rwire_vector is array (natural range <>) of rwire;
  function bit_time(rate : baud) return time;
  function "+"(a, b : wire) return wire;
  function to_wire(b : bit) return wire;
  function to_wire(b : boolean) return wire;
  constant DEFAULT_RATE : baud := 115200 bps;
end package;

package body units_pkg is
  function resolve_wire(v : wire_vector) return wire is
    variable r : wire := 'Z';
  begin
    for i in v'range loop
      case v(i) is
        when 'Z' => null;
        when 'X' => return 'X';
        when others =>
          if r = 'Z' then r := v(i);
          elsif r /= v(i) then return 'X';
          end if;
      end case;
    end loop;
    return r;
  end function;

  function bit_time(rate : baud) return time is
  begin
    return 1 sec / (rate / 1 bps);
  end function;

  function "+"(a, b : wire) return wire is
  begin
    if a = 'Z' then return b; elsif b = 'Z' then return a; elsif a = b then return a; else return 'X'; end if;
  end function;

  function to_wire(b : bit) return wire is
  begin
    if b = '1' then return '1'; else return '0'; end if;
  end function;

  function to_wire(b : boolean) return wire is
  begin
    if b then return '1'; else return '0'; end if;
  end function;
end package body;

use work.units_pkg.all;
entity serializer is
  generic (WIDTH : positive := 8; RATE : baud := DEFAULT_RATE);
  port (data : in bit_vector(WIDTH - 1 downto 0); start : in bit; line_o : out rwire; busy : buffer boolean);
end;

architecture rtl of serializer is
  constant T_BIT : time := bit_time(RATE);
begin
  process
  begin
    line_o <= '1';
    busy <= false;
    wait until start = '1';
    busy <= true;
    line_o <= '0';
    wait for T_BIT;
    for i in data'reverse_range loop
      line_o <= to_wire(data(i));
      wait for T_BIT;
    end loop;
    line_o <= to_wire(true);
    wait for T_BIT;
    busy <= false;
    wait;
  end process;
end;

use work.units_pkg.all;
entity tb is end;

architecture sim of tb is
  constant N : positive := 2;
  signal data : bit_vector(7 downto 0) := x"A5";
  signal start : bit := '0';
  signal lines : rwire_vector(0 to N - 1);
  signal shared_line : rwire;
  signal busy : boolean_vector(0 to N - 1);
  alias first_busy : boolean is busy(0);
begin
  gen_units : for k in 0 to N - 1 generate
    constant R : baud := (k + 1) * 1 mbps;
  begin
    u : entity work.serializer
      generic map (WIDTH => 8, RATE => R)
      port map (data => data, start => start, line_o => lines(k), busy => busy(k));
  end generate;

  shared_line <= 'Z';
  shared_line <= lines(0) + 'Z';

  stim : process
    variable samples : wire_vector(0 to 9);
  begin
    wait for 10 ns;
    start <= '1';
    wait for 1 ns;
    assert first_busy report "not busy" severity error;
    wait for 500 ns - 1 ns;
    for i in samples'range loop
      samples(i) := lines(0);
      wait for bit_time(1 mbps);
    end loop;
    report "samples " & wire'image(samples(0)) & wire'image(samples(1)) & wire'image(samples(9));
    report "shared " & wire'image(shared_line) & " rate " & baud'image(DEFAULT_RATE)
      & " t " & time'image(bit_time(2 mbps));
    wait;
  end process;
end;
