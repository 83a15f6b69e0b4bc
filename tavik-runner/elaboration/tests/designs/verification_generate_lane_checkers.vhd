-- Lanes of several widths generated with a checker each: package procedures with unconstrained signal
-- formals and defaults, a subprogram alias, a postponed concurrent assertion, 'TRANSACTION, and the
-- labels of processes inside the generate named by 'INSTANCE_NAME.
library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

package vec_bfm_pkg is
  procedure drive_word(signal bus_s : out std_logic_vector; value : natural; signal strobe : out std_logic;
                       hold : time := 10 ns);
  procedure expect_word(signal bus_s : in std_logic_vector; value : natural; tag : string := "word";
                        variable errors : inout natural);
  function parity(v : std_logic_vector; odd : boolean := false) return std_logic;
  function ones(v : std_logic_vector) return natural;
end package;

package body vec_bfm_pkg is
  procedure drive_word(signal bus_s : out std_logic_vector; value : natural; signal strobe : out std_logic;
                       hold : time := 10 ns) is
  begin
    bus_s <= std_logic_vector(to_unsigned(value, bus_s'length));
    strobe <= '1';
    wait for hold;
    strobe <= '0';
    wait for hold;
  end procedure;

  procedure expect_word(signal bus_s : in std_logic_vector; value : natural; tag : string := "word";
                        variable errors : inout natural) is
    constant want : std_logic_vector(bus_s'range) := std_logic_vector(to_unsigned(value, bus_s'length));
  begin
    if bus_s /= want then
      errors := errors + 1;
      report tag & ": " & to_hstring(bus_s) & " /= " & to_hstring(want) & " (" & integer'image(bus_s'length)
        & " bits, " & bus_s'path_name & ")" severity error;
    end if;
  end procedure;

  function parity(v : std_logic_vector; odd : boolean := false) return std_logic is
    variable p : std_logic := '0';
  begin
    for i in v'range loop
      p := p xor v(i);
    end loop;
    if odd then
      return not p;
    end if;
    return p;
  end function;

  function ones(v : std_logic_vector) return natural is
    variable n : natural := 0;
  begin
    for i in v'range loop
      if v(i) = '1' then
        n := n + 1;
      end if;
    end loop;
    return n;
  end function;
end package body;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;

entity lane is
  generic (W : positive);
  port (d : in std_logic_vector(W - 1 downto 0); strobe : in std_logic; q : out std_logic_vector(W - 1 downto 0);
        p : out std_logic);
end entity;

architecture rtl of lane is
begin
  process (strobe)
  begin
    if rising_edge(strobe) then
      q <= not d;
      p <= xor d;
    end if;
  end process;
end architecture;

library ieee;
use ieee.std_logic_1164.all;
use ieee.numeric_std.all;
use work.vec_bfm_pkg.all;

entity tb is
end entity;

architecture sim of tb is
  type width_array is array (natural range <>) of positive;
  constant WIDTHS : width_array := (4, 8, 12);
  signal strobe : std_logic := '0';
  signal strobe_bus : std_logic_vector(2 downto 0);
  signal all_done : boolean := false;
  alias word_check is expect_word [std_logic_vector, natural, string, natural];
begin
  lanes : for k in WIDTHS'range generate
    signal d, q : std_logic_vector(WIDTHS(k) - 1 downto 0) := (others => '0');
    signal p : std_logic;
    signal done : boolean := false;
  begin
    u : entity work.lane generic map (W => WIDTHS(k)) port map (d => d, strobe => strobe, q => q, p => p);

    -- each lane's checker: the output follows the input on every strobe
    postponed assert strobe /= '1' or q'stable or now = 0 ns
      report "q changed while strobe is high in " & lanes'path_name severity warning;

    count_transactions : process (q'transaction)
      variable n : natural := 0;
    begin
      n := n + 1;
      if done then
        report "lane " & integer'image(k) & " saw " & integer'image(n) & " transactions";
      end if;
    end process;

    stim : process
      variable errors : natural := 0;
    begin
      wait for 0 ns;
      report "lane " & integer'image(k) & " of width " & integer'image(d'length) & " at " & stim'instance_name;
      for i in 0 to 5 loop
        d <= std_logic_vector(to_unsigned((i * 5 + k) mod 2 ** d'length, d'length));
        wait for 20 ns;
        wait for 0 ns;
        word_check(q, (2 ** d'length - 1) - ((i * 5 + k) mod 2 ** d'length), "lane " & integer'image(k), errors);
        assert p = parity(d) report "parity mismatch on lane " & integer'image(k);
        assert ones(q) + ones(d) = d'length report "ones" severity note;
      end loop;
      -- one mistake on purpose
      expect_word(q, 1, errors => errors);
      report "lane " & integer'image(k) & " errors " & integer'image(errors) & ", bus " & to_string(strobe_bus);
      done <= true;
      wait;
    end process;
  end generate;

  strobes : process
  begin
    wait for 1 ns;
    for i in 0 to 5 loop
      drive_word(bus_s => strobe_bus, value => i, strobe => strobe);
    end loop;
    wait;
  end process;
end architecture;
