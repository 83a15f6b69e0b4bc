-- Signals and shared variables of two instances of a generic package: each instance has its own, of its
-- own subtype and initial value, driven and read through the instance's body.
package channel_pkg is
  generic (WIDTH : positive; IDLE : natural);
  signal data : bit_vector(WIDTH - 1 downto 0) := (others => '0');
  signal valid : bit := '0';
  procedure send(signal d : out bit_vector; signal v : out bit; value : natural);
  impure function sent return natural;
end package;

package body channel_pkg is
  type counter_t is protected
    procedure bump;
    impure function value return natural;
  end protected;
  type counter_t is protected body
    variable count : natural := IDLE;
    procedure bump is
    begin
      count := count + 1;
    end procedure;
    impure function value return natural is
    begin
      return count;
    end function;
  end protected body;
  shared variable sends : counter_t;
  procedure send(signal d : out bit_vector; signal v : out bit; value : natural) is
    variable bits : bit_vector(WIDTH - 1 downto 0);
    variable rest : natural := value;
  begin
    for i in 0 to WIDTH - 1 loop
      if rest mod 2 = 1 then
        bits(i) := '1';
      else
        bits(i) := '0';
      end if;
      rest := rest / 2;
    end loop;
    d <= bits;
    v <= '1';
    sends.bump;
  end procedure;
  impure function sent return natural is
  begin
    return sends.value;
  end function;
end package body;

package narrow is new work.channel_pkg generic map (WIDTH => 4, IDLE => 0);
package wide is new work.channel_pkg generic map (WIDTH => 12, IDLE => 100);

use work.narrow;
use work.wide;

entity tb is
end entity;

architecture sim of tb is
begin
  driver : process
  begin
    narrow.send(narrow.data, narrow.valid, 5);
    wide.send(wide.data, wide.valid, 1000);
    wait for 1 ns;
    wide.send(wide.data, wide.valid, 7);
    wait;
  end process;

  monitor : process (narrow.data, wide.data)
  begin
    report "narrow " & to_string(narrow.data) & " (" & integer'image(narrow.data'length) & "), wide " &
      to_string(wide.data) & " (" & integer'image(wide.data'length) & "), sent " &
      integer'image(narrow.sent) & " " & integer'image(wide.sent);
  end process;
end architecture;
