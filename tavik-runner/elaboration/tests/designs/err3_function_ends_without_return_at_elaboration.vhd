-- A constant whose initial value calls a function that falls off its end: elaboration stops with an error
-- at the function, and no process runs.
entity tb is
end entity tb;

architecture sim of tb is
  function table_size(mode : natural) return positive is
  begin
    case mode is
      when 0 => return 16;
      when 1 => return 32;
      when others => null;
    end case;
  end function table_size;

  constant small : positive := table_size(0);
  constant large : positive := table_size(2);
begin
  process
  begin
    report "sizes " & integer'image(small) & " " & integer'image(large);
    wait;
  end process;
end architecture sim;
