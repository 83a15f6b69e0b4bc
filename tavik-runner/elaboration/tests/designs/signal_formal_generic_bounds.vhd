-- Signal formals of subprograms whose subtype's bounds are generics: the formal's own index range over the
-- actual's elements, read, driven and waited on.
library ieee;
use ieee.std_logic_1164.all;

entity tb is
  generic (W : natural := 4);
end;

architecture a of tb is
  signal d : std_logic_vector(W - 1 downto 0) := (0 => '1', others => '0');
  signal e : std_logic_vector(0 to W - 1) := (0 => '1', others => '0');
  procedure show(signal s : in std_logic_vector(W - 1 downto 0)) is
  begin
    report to_string(s) & " left " & integer'image(s'left) & " s(0) " & std_logic'image(s(0)) &
      " top " & to_string(s(W - 1 downto W - 2));
  end;
  procedure drive(signal s : out std_logic_vector(W - 1 downto 0)) is
  begin
    s <= (0 => '1', 1 => 'Z', others => '0');
  end;
  procedure await(signal s : in std_logic_vector(W - 1 downto 0)) is
  begin
    wait until s(1) = 'Z';
    report "awaited " & to_string(s) & " at " & time'image(now);
  end;
begin
  process
  begin
    show(d);
    show(e);
    wait for 1 ns;
    drive(e);
    wait for 1 ns;
    show(e);
    wait;
  end process;
  process
  begin
    await(e);
    wait;
  end process;
end;
