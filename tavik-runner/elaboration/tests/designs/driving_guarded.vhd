library ieee;
use ieee.std_logic_1164.all;

entity tb is
end entity;

architecture sim of tb is
  signal enable : std_logic := '0';
  signal line : std_logic bus := 'H';
  signal kept : std_logic register := '0';
  signal pulse : std_logic bus;
  signal word : std_logic_vector(3 downto 0) bus;
  disconnect line : std_logic after 2 ns;

  procedure show (signal s : inout std_logic; name : string) is
  begin
    report name & "'driving = " & boolean'image(s'driving);
  end procedure;

  procedure show_vector (signal v : inout std_logic_vector; name : string) is
  begin
    report name & "'driving = " & boolean'image(v'driving);
  end procedure;
begin
  gated : block (enable = '1')
  begin
    -- A guarded assignment written as its process, reading the state of its own driver.
    driver : process (guard)
    begin
      if guard then
        line <= '1';
      else
        line <= null after 2 ns;
      end if;
      report "guard " & boolean'image(guard) & ", line'driving = " & boolean'image(line'driving);
    end process;

    kept <= guarded '1';
  end block;

  enabler : process
  begin
    wait for 5 ns;
    enable <= '1';
    wait for 5 ns;
    enable <= '0';
    wait;
  end process;

  watch : process (line)
  begin
    report "line = " & std_logic'image(line) & ", kept = " & std_logic'image(kept);
  end process;

  pulser : process
    procedure local_report is
    begin
      report "pulse'driving seen from a local procedure = " & boolean'image(pulse'driving);
    end procedure;
  begin
    pulse <= '0';
    show(pulse, "pulse");
    pulse <= null after 1 ns;
    wait for 2 ns;
    show(pulse, "pulse");
    local_report;
    pulse <= '1' after 1 ns;
    wait for 1 ns;
    show(pulse, "pulse");
    report "pulse'driving_value = " & std_logic'image(pulse'driving_value);
    wait;
  end process;

  vector : process
  begin
    word <= "0101";
    wait for 1 ns;
    show_vector(word, "word");
    word(1 downto 0) <= null after 1 ns;
    wait for 2 ns;
    show_vector(word, "word");
    report "word(3 downto 2)'driving = " & boolean'image(word(3 downto 2)'driving) &
      ", word(1 downto 0)'driving = " & boolean'image(word(1 downto 0)'driving) &
      ", word(0)'driving = " & boolean'image(word(0)'driving) & ", word = " & to_string(word);
    report "word(3 downto 2)'driving_value = " & to_string(word(3 downto 2)'driving_value);
    word <= "1111";
    wait for 1 ns;
    show_vector(word, "word");
    wait;
  end process;
end architecture;
